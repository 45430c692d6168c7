#ifndef QARCORE_PROPERTIES_NETWORKLINKLISTENER_H
#define QARCORE_PROPERTIES_NETWORKLINKLISTENER_H

class qarserial;
struct NetworkLinkSpec;

// The host's listener of the links of a compact network part. The host
// keeps it as the object of the part's sheet; whenever an edit of the
// sheet adds a resistance link, changes its value or removes it, the part
// tells the listener its own serial and the link. The library only calls it
// and relies on nothing it does.
class NetworkLinkListener {
public:
    virtual ~NetworkLinkListener() = default;

    virtual void linkAdded(const qarserial& part, const NetworkLinkSpec& link) = 0;
    virtual void linkChanged(const qarserial& part, const NetworkLinkSpec& link) = 0;
    virtual void linkRemoved(const qarserial& part, const NetworkLinkSpec& link) = 0;
};

#endif
