#include "smartparts/GORectangle.h"

#include "model/objects/PRJRectangle.h"

GORectangle::~GORectangle() = default;

PRJRectangle* GORectangle::getPrimitive() const
{
    return children().empty() ? nullptr : dynamic_cast<PRJRectangle*>(children().front());
}
