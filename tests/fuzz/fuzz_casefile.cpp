// libFuzzer target: readfile on any bytes must neither crash nor hang, and
// what it reads must obey the rules of casefile_check.h.
#include "fuzz/casefile_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::string broken = casefilecheck::check(bytes);
    if (!broken.empty()) {
        std::fprintf(stderr, "case-file reader rule broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
