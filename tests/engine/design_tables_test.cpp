#include "engine/design_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace otcalc {
namespace {

TEST(DesignTables, EfficiencyStepsAtTheBandBounds)
{
    const struct {
        float power;
        float eta;
    } cases[] = {{-5.0f, 0.8f}, {0.0f, 0.8f},   {9.99f, 0.8f},  {10.0f, 0.85f},  {29.99f, 0.85f},
                 {30.0f, 0.9f}, {50.0f, 0.93f}, {99.9f, 0.93f}, {100.0f, 0.96f}, {1e30f, 0.96f}};
    for (const auto& c : cases) {
        DesignRecord record;
        record.Eta = 123.0f;
        EtaFromPower(record, c.power);
        EXPECT_EQ(record.Eta, c.eta) << c.power;
    }
    DesignRecord record;
    EtaFromPower(record, 1.0f);
    EXPECT_EQ(static_cast<double>(record.Eta), 0.800000011920929) << "the 32-bit value nearest 0.8";
}

TEST(DesignTables, InductionStepsAndTheSinglePointAt3000)
{
    const struct {
        float power;
        float bmax;
    } cases[] = {
        {-1.0f, 4000.0f},    {0.0f, 4000.0f},
        {2.99f, 4000.0f},    {3.0f, 5000.0f},
        {9.99f, 5000.0f},    {10.0f, 6000.0f},
        {30.0f, 7000.0f},    {100.0f, 8000.0f},
        {300.0f, 9000.0f},   {999.9f, 9000.0f},
        {1000.0f, 10000.0f}, {std::nextafter(3000.0f, 0.0f), 10000.0f},
        {3000.0f, 11000.0f}, {std::nextafter(3000.0f, 1e9f), 12000.0f},
        {1e9f, 12000.0f},
    };
    for (const auto& c : cases) {
        DesignRecord record;
        BmaxFromPower(record, c.power);
        EXPECT_EQ(record.Bmax, c.bmax) << c.power;
    }
}

}  // namespace
}  // namespace otcalc
