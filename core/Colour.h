#ifndef QARCORE_CORE_COLOUR_H
#define QARCORE_CORE_COLOUR_H

#include <iosfwd>

// A colour of the model: red, green and blue between 0 and 1, and a type
// code that the host gives meaning to and the library only carries.
// Constructors and setters keep each component in range; the stream input
// does not, because stored texts are read back as they were written.
class Colour {
public:
    Colour();
    Colour(double red, double green, double blue);
    Colour(int type, double red, double green, double blue);
    Colour(const Colour& other);
    Colour& operator=(const Colour& other);
    virtual ~Colour();

    // Tolerant per component, so that a colour survives a round trip through
    // single precision or text; the type is not part of the colour's identity.
    bool operator==(const Colour& other) const;
    bool operator!=(const Colour& other) const { return !(*this == other); }
    // Exact order of red, then green, then blue.
    bool operator<(const Colour& other) const;

    // 1 done, 0 refused (a component out of range or a negative type).
    int setRGB(double red, double green, double blue);
    int setRed(double red);
    int setGreen(double green);
    int setBlue(double blue);
    int setType(int type);

    double getRed() const { return red; }
    double getGreen() const { return green; }
    double getBlue() const { return blue; }
    int getType() const { return type; }
    void getRGB(float rgb[3]) const;

    friend std::istream& operator>>(std::istream& in, Colour& colour);

private:
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    int type = 1;
};

// Writes "red green blue" with the stream's own number formatting.
std::ostream& operator<<(std::ostream& out, const Colour& colour);
// Reads three numbers; on failure the stream is left failed and the
// components not read stay as they were.
std::istream& operator>>(std::istream& in, Colour& colour);

#endif
