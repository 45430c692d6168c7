#ifndef QARCORE_TESTS_SUPPORT_SMALLPOWERMAP_H
#define QARCORE_TESTS_SUPPORT_SMALLPOWERMAP_H

// A power map of one net on two layers of a 3 by 2 grid of 0.1 cells: the
// top layer powered in cell (0, 0) and in the column of cells (2, 0) and
// (2, 1), with one via.
inline constexpr char smallPowerMap[] =
    "Net \"VCC\"\n"
    "LayerCount = 2\n"
    "Layer: 0,\"Bottom\",0,0.01\n"
    "Layer: 1,\"Top\",0.05,0.01\n"
    "X_offset = 0\n"
    "Y_offset = 0\n"
    "Dx = 0.1\n"
    "Dy = 0.1\n"
    "N_x = 3\n"
    "N_y = 2\n"
    "Layer = 1\n"
    "Row 0: 1,0,2\n"
    "Row 1: 0,0,0.5\n"
    "Via: 0,1,0.15,0.05,0.02,0.25,0,0.005\n";

#endif
