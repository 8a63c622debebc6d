// libFuzzer target for the reader of encrypted data files. Reading any bytes must not crash,
// nor take scrypt's work past a bound; what opens is no larger than the file, and sealed again
// it opens to the same text. The seeds are files of the passphrase "fuzz" at a low work factor,
// so that changes to them reach the payload.
#include "crypto/ageformat.h"
#include "crypto/passphrasekey.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Beyond it one input would take the fuzzer's time in scrypt alone.
constexpr int kFuzzedWorkFactor = 10;

const crypto::PassphraseKey &sessionKey()
{
    static const auto key = crypto::PassphraseKey::derive("fuzz", 2);
    return *key;
}

void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView file(reinterpret_cast<const char *>(data), qsizetype(size));
    crypto::ScryptHeader header;
    const crypto::Refusal read = crypto::readHeader(file, header);
    if (read != crypto::Refusal::None) {
        if (crypto::reasonFor(read).isEmpty())
            fail("a refusal without a reason");
        return 0;
    }
    if (header.size > qsizetype(size))
        fail("a header longer than the file");
    if (header.workFactor > kFuzzedWorkFactor)
        return 0;
    QByteArray plain;
    const crypto::Refusal opened = sessionKey().decrypt(file, plain);
    if (opened != crypto::Refusal::None) {
        if (!plain.isEmpty())
            fail("a refused file gave plain text");
        return 0;
    }
    if (plain.size() >= qsizetype(size))
        fail("the plain text is not shorter than the file");
    QByteArray again;
    if (sessionKey().decrypt(sessionKey().encrypt(plain), again) != crypto::Refusal::None
        || again != plain)
        fail("sealed again, the plain text did not open the same");
    return 0;
}
