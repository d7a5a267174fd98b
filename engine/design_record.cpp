#include "design_record.h"

namespace otcalc {

#define OTCALC_FIELD(name) FloatField{#name, &DesignRecord::name}

const std::array<FloatField, 61> kFloatFields = {
    OTCALC_FIELD(Iam),     OTCALC_FIELD(Ia0),     OTCALC_FIELD(IaPrime), OTCALC_FIELD(I1),
    OTCALC_FIELD(I2),      OTCALC_FIELD(Uamin),   OTCALC_FIELD(Ua0),     OTCALC_FIELD(U1),
    OTCALC_FIELD(U2),      OTCALC_FIELD(PaMax),   OTCALC_FIELD(Fn),      OTCALC_FIELD(Db),
    OTCALC_FIELD(Rn1),     OTCALC_FIELD(Rn2),     OTCALC_FIELD(Ue),      OTCALC_FIELD(Ie2),
    OTCALC_FIELD(Ie1),     OTCALC_FIELD(UaSwing), OTCALC_FIELD(Pac),     OTCALC_FIELD(IaDC),
    OTCALC_FIELD(Ra),      OTCALC_FIELD(Raa),     OTCALC_FIELD(Ri),      OTCALC_FIELD(Xi),
    OTCALC_FIELD(IeAvg),   OTCALC_FIELD(PeAvg),   OTCALC_FIELD(Pa),      OTCALC_FIELD(Eta),
    OTCALC_FIELD(Pout),    OTCALC_FIELD(Kh),      OTCALC_FIELD(I0),      OTCALC_FIELD(Pcons),
    OTCALC_FIELD(Ntrans1), OTCALC_FIELD(Ntrans2), OTCALC_FIELD(r1half),  OTCALC_FIELD(r1),
    OTCALC_FIELD(r2a),     OTCALC_FIELD(r2b),     OTCALC_FIELD(Reg),     OTCALC_FIELD(M2),
    OTCALC_FIELD(FnK),     OTCALC_FIELD(L1),      OTCALC_FIELD(ScReq),   OTCALC_FIELD(Bmax),
    OTCALC_FIELD(S),       OTCALC_FIELD(Sw),      OTCALC_FIELD(Lw),      OTCALC_FIELD(Kfill),
    OTCALC_FIELD(CoreK1),  OTCALC_FIELD(CoreK2),  OTCALC_FIELD(Bcore),   OTCALC_FIELD(E1),
    OTCALC_FIELD(W1),      OTCALC_FIELD(W1half),  OTCALC_FIELD(W2a),     OTCALC_FIELD(W2),
    OTCALC_FIELD(W2b),     OTCALC_FIELD(D1),      OTCALC_FIELD(D2a),     OTCALC_FIELD(D2b),
    OTCALC_FIELD(RoundCell),
};

#undef OTCALC_FIELD

}  // namespace otcalc
