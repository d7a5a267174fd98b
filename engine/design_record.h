#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace otcalc {

// Every field of the design record, in record order: FLOAT(name) for a
// 32-bit float, COUNT(name) for the one 16-bit integer. The record itself and
// the list of its fields are both made from this one list, so a field cannot
// be added to one and missed in the other. Units are in the comments.
// clang-format off
#define OTCALC_DESIGN_RECORD_FIELDS(FLOAT, COUNT)                                                    \
    /* Typed on the input screen. */                                                                 \
    FLOAT(Iam)       /* mA, peak anode current of one valve */                                       \
    FLOAT(Ia0)       /* mA, quiescent anode current */                                               \
    FLOAT(IaPrime)   /* mA, anode current at half drive */                                           \
    FLOAT(I1)        /* mA, first point for the internal resistance */                               \
    FLOAT(I2)        /* mA, second point */                                                          \
    FLOAT(Uamin)     /* V, residual anode voltage at the peak of the drive */                        \
    FLOAT(Ua0)       /* V, quiescent anode voltage */                                                \
    FLOAT(U1)        /* V */                                                                         \
    FLOAT(U2)        /* V */                                                                         \
    COUNT(Ntubes)    /* valves in parallel per arm */                                                \
    FLOAT(PaMax)     /* W, allowed anode dissipation of one valve */                                 \
    FLOAT(Fn)        /* Hz, lowest frequency */                                                      \
    FLOAT(Db)        /* dB, allowed drop of gain at Fn */                                            \
    FLOAT(Rn1)       /* ohm, load on the first secondary tap */                                      \
    FLOAT(Rn2)       /* ohm, load on the whole secondary */                                          \
    FLOAT(Ue)        /* V, screen-grid voltage */                                                    \
    FLOAT(Ie2)       /* mA, screen-grid current, weight 1 */                                         \
    FLOAT(Ie1)       /* mA, screen-grid current, weight 2 */                                         \
    /* Amplifier stage. */                                                                           \
    FLOAT(UaSwing)   /* V */                                                                         \
    FLOAT(Pac)       /* W, per valve, then for the whole stage */                                    \
    FLOAT(IaDC)      /* mA */                                                                        \
    FLOAT(Ra)        /* ohm, per valve, then for the whole arm */                                    \
    FLOAT(Raa)       /* ohm */                                                                       \
    FLOAT(Ri)        /* ohm */                                                                       \
    FLOAT(Xi)        /* anode-voltage utilisation */                                                 \
    FLOAT(IeAvg)     /* mA */                                                                        \
    FLOAT(PeAvg)     /* W */                                                                         \
    FLOAT(Pa)        /* W, stored rounded to tenths */                                               \
    /* Transformer. */                                                                               \
    FLOAT(Eta)                                                                                       \
    FLOAT(Pout)      /* W */                                                                         \
    FLOAT(Kh)        /* % */                                                                         \
    FLOAT(I0)        /* A */                                                                         \
    FLOAT(Pcons)     /* W */                                                                         \
    FLOAT(Ntrans1)                                                                                   \
    FLOAT(Ntrans2)                                                                                   \
    FLOAT(r1half)    /* ohm */                                                                       \
    FLOAT(r1)        /* ohm */                                                                       \
    FLOAT(r2a)       /* ohm */                                                                       \
    FLOAT(r2b)       /* ohm */                                                                       \
    FLOAT(Reg)       /* ohm */                                                                       \
    FLOAT(M2)                                                                                        \
    FLOAT(FnK)       /* Hz */                                                                        \
    FLOAT(L1)        /* H */                                                                         \
    FLOAT(ScReq)     /* cm² */                                                                       \
    FLOAT(Bmax)      /* Gs */                                                                        \
    /* The chosen core. */                                                                           \
    FLOAT(S)         /* cm² */                                                                       \
    FLOAT(Sw)        /* cm² */                                                                       \
    FLOAT(Lw)        /* cm */                                                                        \
    FLOAT(Kfill)                                                                                     \
    /* Core check and windings. */                                                                   \
    FLOAT(CoreK1)                                                                                    \
    FLOAT(CoreK2)                                                                                    \
    FLOAT(Bcore)     /* Gs */                                                                        \
    FLOAT(E1)        /* V */                                                                         \
    FLOAT(W1)        /* turns */                                                                     \
    FLOAT(W1half)    /* turns */                                                                     \
    FLOAT(W2a)       /* turns, stored rounded to tenths */                                           \
    FLOAT(W2)        /* turns */                                                                     \
    FLOAT(W2b)       /* turns */                                                                     \
    FLOAT(D1)        /* mm */                                                                        \
    FLOAT(D2a)       /* mm */                                                                        \
    FLOAT(D2b)       /* mm */                                                                        \
    /* In/out cell of every rounding of a displayed value. */                                        \
    FLOAT(RoundCell)
// clang-format on

// The one record of every design quantity for the whole run. Every field is a
// 32-bit float except Ntubes; all start at zero. Calculations store each step's
// result here before the next step reads it.
struct DesignRecord {
#define OTCALC_FLOAT_MEMBER(name) float name = 0;
#define OTCALC_COUNT_MEMBER(name) std::int16_t name = 0;
    OTCALC_DESIGN_RECORD_FIELDS(OTCALC_FLOAT_MEMBER, OTCALC_COUNT_MEMBER)
#undef OTCALC_FLOAT_MEMBER
#undef OTCALC_COUNT_MEMBER
};

// Name and member of one 32-bit field, for listing the whole record.
struct FloatField {
    std::string_view name;
    float DesignRecord::*member;
};

namespace detail {
#define OTCALC_ONE_PER_FLOAT(name) 1,
#define OTCALC_SKIP_COUNT(name)
inline constexpr int kOnePerFloatField[] = {
    OTCALC_DESIGN_RECORD_FIELDS(OTCALC_ONE_PER_FLOAT, OTCALC_SKIP_COUNT)};
#undef OTCALC_ONE_PER_FLOAT
#undef OTCALC_SKIP_COUNT
}  // namespace detail
inline constexpr std::size_t kFloatFieldCount = std::size(detail::kOnePerFloatField);
// Nothing but the listed fields: the floats and the one 16-bit count, which
// takes a float's place with its padding.
static_assert(sizeof(DesignRecord) == (kFloatFieldCount + 1) * sizeof(float));

// Every float field in record order (Ntubes, the only integer, is not listed;
// it stands between U2 and PaMax).
extern const std::array<FloatField, kFloatFieldCount> kFloatFields;

}  // namespace otcalc
