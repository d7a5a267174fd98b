// The report of a record filled with arbitrary 32-bit values (infinities and
// NaN included) and an arbitrary valve count, under a comma and under a
// point: 40 lines, each ending in CR LF with no CR or LF inside, every byte
// the Windows-1251 form of the line's text (0x98, unassigned there, never
// appears). The only faults are the two products the report computes
// itself, and the lines written before a fault keep the same form.

#include <iconv.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/design_record.h"
#include "fuzz_support.h"
#include "report/report_file.h"

namespace {

using otcalc::fuzz::fail;

// Windows-1251 bytes to UTF-8 with the C library's own converter; false when
// a byte has no character there.
bool decodeWindows1251(const QByteArray& bytes, std::string& utf8)
{
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1251");
    if (cd == reinterpret_cast<iconv_t>(-1)) fail("", "no Windows-1251 converter in the C library");
    utf8.assign(static_cast<std::size_t>(bytes.size()) * 3, '\0');
    char* in = const_cast<char*>(bytes.constData());
    std::size_t inLeft = static_cast<std::size_t>(bytes.size());
    char* out = utf8.data();
    std::size_t outLeft = utf8.size();
    const bool ok = iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
    iconv_close(cd);
    utf8.resize(utf8.size() - outLeft);
    return ok;
}

void checkEncoded(const std::vector<std::string>& lines, std::string_view what)
{
    std::string joined;
    for (const std::string& line : lines) {
        if (line.find_first_of("\r\n") != std::string::npos)
            fail(line, std::string(what) + ": a CR or LF inside a line");
        joined += line;
        joined += "\r\n";
    }
    const QByteArray bytes = otcalc::encodeReport(lines);
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::size_t lineEnds = 0;
    for (std::size_t k = 0; k < view.size(); ++k) {
        const auto byte = static_cast<unsigned char>(view[k]);
        if (byte == 0x98) fail(view, std::string(what) + ": byte 0x98");
        if (byte == '\r') {
            if (k + 1 == view.size() || view[k + 1] != '\n')
                fail(view, std::string(what) + ": a CR without LF");
            ++lineEnds;
            ++k;
        } else if (byte < 0x20 || byte == 0x7F) {
            fail(view, std::string(what) + ": a control byte");
        }
    }
    if (lineEnds != lines.size() || (!view.empty() && !view.ends_with("\r\n")))
        fail(view, std::string(what) + ": not one CR LF per line");
    std::string decoded;
    if (!decodeWindows1251(bytes, decoded))
        fail(view, std::string(what) + ": a byte that is not Windows-1251");
    if (decoded != joined) fail(decoded, std::string(what) + ": the bytes do not spell the lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace otcalc;
    // Ntubes first, then every float field in record order; missing bytes are 0.
    std::vector<std::uint8_t> bytes(data, data + size);
    bytes.resize(2 + 4 * kFloatFields.size(), 0);
    DesignRecord record;
    std::memcpy(&record.Ntubes, bytes.data(), 2);
    for (std::size_t k = 0; k < kFloatFields.size(); ++k) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, bytes.data() + 2 + 4 * k, 4);
        record.*kFloatFields[k].member = std::bit_cast<float>(bits);
    }

    // Only a finite value whose product leaves the 32-bit range faults.
    const auto overflows = [](float x, float factor) { return std::isfinite(x) && std::isinf(x * factor); };
    std::size_t expectedLines = 40;
    if (overflows(record.IaDC, 2.0f))
        expectedLines = 17;
    else if (overflows(record.Reg, 4.0f))
        expectedLines = 20;

    for (const char* separator : {",", "."}) {
        std::vector<std::string> lines;
        const Outcome fault = buildReportLines(record, separator, lines);
        if (fault.has_value() != (expectedLines != 40) || (fault && fault->kind != FaultKind::Overflow))
            fail(separator, "a fault where none is due, or none where one is");
        if (lines.size() != expectedLines)
            fail(separator,
                 std::to_string(lines.size()) + " lines, expected " + std::to_string(expectedLines));
        checkEncoded(lines, separator);
    }
    return 0;
}
