#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace otcalc {

// The one record of every design quantity for the whole run. Every field is a
// 32-bit float except Ntubes; all start at zero. Calculations store each step's
// result here before the next step reads it.
struct DesignRecord {
    // Typed on the input screen.
    float Iam = 0;      // mA, peak anode current of one valve
    float Ia0 = 0;      // mA, quiescent anode current
    float IaPrime = 0;  // mA, anode current at half drive
    float I1 = 0;       // mA
    float I2 = 0;       // mA
    float Uamin = 0;    // V
    float Ua0 = 0;      // V
    float U1 = 0;       // V
    float U2 = 0;       // V
    std::int16_t Ntubes = 0;
    float PaMax = 0;  // W
    float Fn = 0;     // Hz
    float Db = 0;     // dB
    float Rn1 = 0;    // ohm
    float Rn2 = 0;    // ohm
    float Ue = 0;     // V
    float Ie2 = 0;    // mA
    float Ie1 = 0;    // mA

    // Amplifier stage.
    float UaSwing = 0;
    float Pac = 0;
    float IaDC = 0;
    float Ra = 0;
    float Raa = 0;
    float Ri = 0;
    float Xi = 0;
    float IeAvg = 0;
    float PeAvg = 0;
    float Pa = 0;

    // Transformer.
    float Eta = 0;
    float Pout = 0;
    float Kh = 0;
    float I0 = 0;
    float Pcons = 0;
    float Ntrans1 = 0;
    float Ntrans2 = 0;
    float r1half = 0;
    float r1 = 0;
    float r2a = 0;
    float r2b = 0;
    float Reg = 0;
    float M2 = 0;
    float FnK = 0;
    float L1 = 0;
    float ScReq = 0;
    float Bmax = 0;

    // The chosen core.
    float S = 0;
    float Sw = 0;
    float Lw = 0;
    float Kfill = 0;

    // Core check and windings.
    float CoreK1 = 0;
    float CoreK2 = 0;
    float Bcore = 0;
    float E1 = 0;
    float W1 = 0;
    float W1half = 0;
    float W2a = 0;
    float W2 = 0;
    float W2b = 0;
    float D1 = 0;
    float D2a = 0;
    float D2b = 0;

    // In/out cell of every rounding of a displayed value.
    float RoundCell = 0;
};

// Name and member of one 32-bit field, for listing the whole record.
struct FloatField {
    std::string_view name;
    float DesignRecord::*member;
};

// Every float field in record order (Ntubes, the only integer, is not listed).
extern const std::array<FloatField, 61> kFloatFields;

}  // namespace otcalc
