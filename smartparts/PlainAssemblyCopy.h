/*
 * Makes a new assembly and assigns only its composite part from the source; the caller owns the
 * result.
 */
#ifndef QARCORE_SMARTPARTS_PLAINASSEMBLYCOPY_H
#define QARCORE_SMARTPARTS_PLAINASSEMBLYCOPY_H

#include "model/assemblies/PRJAssembly.h"

// TEMPORARY until the base's PRJAssembly(const PRJComposite&) lands.
inline PRJAssembly* newPlainAssemblyCopy(const PRJComposite& source) {
    auto* assembly = new PRJAssembly();
    static_cast<PRJComposite&>(*assembly) = source;
    return assembly;
}

#endif
