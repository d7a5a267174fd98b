#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace otcalc {

// The three IEEE 754 conditions a calculation stops on, in the order in which
// they are reported when several are raised at once.
enum class FaultKind { DivisionByZero, Overflow, InvalidOperation };

// An arithmetic fault: what went wrong and at which step (the name of the
// quantity being computed, or of the procedure that faulted).
struct Fault {
    FaultKind kind;
    std::string where;

    bool operator==(const Fault&) const = default;
};

// The result of a calculation or of one of its steps: empty when it ran to its
// end, otherwise the fault that stopped it.
using Outcome = std::optional<Fault>;

}  // namespace otcalc

// Returns from the enclosing function with the fault of `expr`, if any.
#define OTCALC_TRY(expr)                                                  \
    do {                                                                  \
        if (::otcalc::Outcome otcalcFault_ = (expr)) return otcalcFault_; \
    } while (0)
