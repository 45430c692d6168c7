/*
 * Turns grid file lines into typed values and formats numbers for the file. The read methods store
 * or reuse a line, split it with tokenise, pass the tokens to the static converters and record the
 * outcome through noteResult. The converters themselves never touch the error flag, so a direct
 * caller has to report a failure itself.
 */
#include "grid/LineParser.h"

#include <cstdio>
#include <cstring>
#include <locale>
#include <sstream>

#include "platform/System.h"

namespace {

template <class T>
bool extract(const std::string& text, T& value)
{
    std::istringstream in(text);
    // Keeps the point as decimal separator whatever global locale the host has set.
    in.imbue(std::locale::classic());
    // A failed extraction can overwrite its target, so a local takes the result and the caller's
    // value survives.
    T v{};
    if (!(in >> v))
        return false;
    value = v;
    return true;
}

bool firstWord(const std::string& token, std::string& word)
{
    std::istringstream in(token);
    return static_cast<bool>(in >> word);
}

} // namespace

bool LineParser::tokenise(int n)
{
    tokens_.clear();
    if (line_.empty() || n < 1)
        return false;
    std::istringstream in(line_);
    for (int k = 0; k < n - 1; ++k) {
        std::string word;
        if (in >> word)
            tokens_.push_back(word);
    }
    std::string rest;
    // Fails when the words have used up the line, which leaves the count short: "5" with n = 2
    // yields one token and false.
    if (std::getline(in, rest)) {
        const std::size_t start = rest.find_first_not_of(' ');
        tokens_.push_back(start == std::string::npos ? rest : rest.substr(start));
    }
    return static_cast<int>(tokens_.size()) == n;
}

bool LineParser::toInt(const std::string& token, int& value) { return extract(token, value); }
bool LineParser::toFloat(const std::string& token, float& value) { return extract(token, value); }

bool LineParser::toString(const std::string& token, std::string& value)
{
    value = token;
    return true;
}

bool LineParser::toSerial(const std::string& token, qarserial& value)
{
    std::string word;
    if (!firstWord(token, word) || word.size() != 32)
        return false;
    const qarserial serial(word);
    if (serial.isNull())
        return false;
    value = serial;
    return true;
}

bool LineParser::readTFFlags(const std::string& token, bool& first, bool& second)
{
    std::string word;
    if (!firstWord(token, word) || word.size() != 2)
        return false;
    // Any character but 'T' reads as false without an error; only the length is checked.
    first = word[0] == 'T';
    second = word[1] == 'T';
    return true;
}

void LineParser::noteResult(bool ok)
{
    if (!ok)
        error_ = true;
}

bool LineParser::readCurrentInt(int& value)
{
    const bool ok = tokenise(1) && toInt(tokens_[0], value);
    noteResult(ok);
    return ok;
}

bool LineParser::readCurrentFloat(float& value)
{
    const bool ok = tokenise(1) && toFloat(tokens_[0], value);
    noteResult(ok);
    return ok;
}

bool LineParser::readInt(const std::string& line, int& value)
{
    line_ = line;
    return readCurrentInt(value);
}

bool LineParser::readFloat(const std::string& line, float& value)
{
    line_ = line;
    return readCurrentFloat(value);
}

bool LineParser::readFlagPair(const std::string& line, bool& first, bool& second)
{
    line_ = line;
    if (!tokenise(2)) {
        noteResult(false);
        return false;
    }
    int a = 0;
    int b = 0;
    bool ok = toInt(tokens_[0], a);
    if (ok)
        ok = toInt(tokens_[1], b);
    first = a != 0;
    second = b != 0;
    noteResult(ok);
    return ok;
}

bool LineParser::readBasePoint(const std::string& line, bool& first, bool& second, float& position,
                               qarserial& serial, std::string& name)
{
    line_ = line;
    // The form with a serial is tried first, and its failure is not noted as an error. "TF 1.5 my
    // name" also splits into four, but "my" is no serial, so the line is split again into three
    // and the name becomes "my name".
    if (tokenise(4)) {
        const bool flagsOk = readTFFlags(tokens_[0], first, second);
        const bool positionOk = toFloat(tokens_[1], position);
        const bool serialOk = toSerial(tokens_[2], serial);
        name = tokens_[3];
        if (flagsOk && positionOk && serialOk)
            return true;
    }
    if (!tokenise(3)) {
        noteResult(false);
        return false;
    }
    const bool flagsOk = readTFFlags(tokens_[0], first, second);
    const bool positionOk = toFloat(tokens_[1], position);
    name = tokens_[2];
    noteResult(flagsOk && positionOk);
    return flagsOk && positionOk;
}

std::string formatGridNumber(double value)
{
    char text[64];
    // snprintf takes its decimal separator from the C locale, so this scope has to be in place
    // before the call.
    platform::ClassicNumberScope classic;
    std::snprintf(text, sizeof text, "%.8e", value);
    std::string s(text);
    // Widen the exponent to three digits.
    const std::size_t e = s.find('e');
    // Skips the 'e' and the sign to reach the digits. 1.5 prints as 1.50000000e+00, becomes
    // 1.50000000e+000 with 15 characters, and gets two leading blanks below. Text without an 'e',
    // such as an infinity, is only padded.
    if (e != std::string::npos && e + 2 < s.size()) {
        const std::string digits = s.substr(e + 2);
        if (digits.size() < 3)
            s = s.substr(0, e + 2) + std::string(3 - digits.size(), '0') + digits;
    }
    if (s.size() < 17)
        s.insert(0, 17 - s.size(), ' ');
    return s;
}
