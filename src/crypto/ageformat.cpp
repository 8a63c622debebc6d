// The age v1 header: strict reading (canonical base64, one stanza, a bounded work factor) and
// writing.
#include "ageformat.h"

#include <QCoreApplication>
#include <QList>
#include <sodium.h>

namespace crypto {

namespace {

constexpr QByteArrayView kVersionLine = "age-encryption.org/v1";
// Shared by all versions, so a file that begins "age-encryption.org/v2" is reported as an unknown
// version, not as unencrypted.
constexpr QByteArrayView kAnyVersion = "age-encryption.org/";
constexpr qsizetype kBodyColumns = 64;

QByteArray toBase64(const unsigned char *bytes, std::size_t size)
{
    const int variant = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
    // The length libsodium gives counts the terminating NUL: 32 bytes need 43 letters, so 44 are
    // reserved and the last is chopped below.
    QByteArray text(static_cast<qsizetype>(sodium_base64_ENCODED_LEN(size, variant)), '\0');
    sodium_bin2base64(text.data(), static_cast<std::size_t>(text.size()), bytes, size, variant);
    text.chop(1); // the terminating NUL
    return text;
}

// Decodes unpadded standard base64 into exactly `size` bytes; only the one text that encodes
// them is taken (no padding, no bits left over set, no other letters).
bool fromBase64(QByteArrayView text, unsigned char *out, std::size_t size)
{
    std::size_t written = 0;
    const char *end = nullptr;
    // Text for more than `size` bytes fails in the call, and text for fewer shows in `written`.
    // Since `end` is passed, libsodium stops at a foreign letter without failing, so `end` must be
    // compared with the text's own end.
    if (sodium_base642bin(out, size, text.data(), static_cast<std::size_t>(text.size()), nullptr,
            &written, &end, sodium_base64_VARIANT_ORIGINAL_NO_PADDING)
            != 0
        || written != size || end != text.data() + text.size())
        return false;
    // 43 letters carry 258 bits, two more than 32 bytes fill. Encoding again and comparing holds
    // those spare bits to zero, so no second text can stand for the same bytes.
    return toBase64(out, size) == text;
}

bool isArgument(QByteArrayView word)
{
    if (word.isEmpty())
        return false;
    // Bytes above 0x7f are refused whether char is signed or not: as negative values they fall
    // below 0x21, otherwise they exceed 0x7e.
    for (char c : word)
        if (c < 0x21 || c > 0x7e)
            return false;
    return true;
}

bool isBase64Letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
        || c == '/';
}

// The next line from `pos` without its LF; false when the file ends first.
bool nextLine(QByteArrayView file, qsizetype &pos, QByteArrayView &line)
{
    // Only the LF is taken off. A CR before it stays in the line, so a header with CR LF line ends
    // fails the checks that follow.
    const qsizetype end = file.indexOf('\n', pos);
    if (end < 0)
        return false;
    line = file.sliced(pos, end - pos);
    pos = end + 1;
    return true;
}

// The arguments are views into the file's bytes, so a stanza must not outlive them; the body is a
// copy, joined from its lines.
struct Stanza
{
    QList<QByteArrayView> arguments;
    QByteArray body; // still base64
};

// A stanza's body: full lines of 64 letters, then one shorter (maybe empty).
Refusal readBody(QByteArrayView file, qsizetype &pos, QByteArray &body)
{
    for (;;) {
        QByteArrayView line;
        if (!nextLine(file, pos, line))
            return Refusal::Truncated;
        if (line.size() > kBodyColumns)
            return Refusal::NotCanonical;
        for (char c : line)
            if (!isBase64Letter(c))
                return Refusal::NotCanonical;
        body += line;
        // The short line is what ends a body, so a body that fills its lines exactly needs an
        // empty one after them: 48 bytes are 64 letters, then a blank line.
        if (line.size() < kBodyColumns)
            return Refusal::None;
    }
}

// The work factor as the format writes it: decimal, no sign, no leading zero.
Refusal readWorkFactor(QByteArrayView text, int &workFactor)
{
    // Nine digits at most keep the value below 1,000,000,000, so the sum in the loop cannot
    // overflow an int. "0" alone is refused along with "018".
    if (text.isEmpty() || text.size() > 9 || text.front() == '0')
        return Refusal::NotCanonical;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return Refusal::NotCanonical;
        value = value * 10 + (c - '0');
    }
    // 22 still passes and 23 is refused, before any work is spent on the passphrase.
    if (value > kMaxWorkFactor)
        return Refusal::WorkFactorTooHigh;
    workFactor = value;
    return Refusal::None;
}

// The three arguments are the name "scrypt", the salt in 22 letters and the work factor. The count
// is checked before they are indexed. On a refusal `header` may be partly filled, so it is to be
// used only after None.
Refusal readScryptStanza(const Stanza &stanza, ScryptHeader &header)
{
    if (stanza.arguments.size() != 3)
        return Refusal::NotCanonical;
    if (!fromBase64(stanza.arguments[1], header.salt.data(), header.salt.size()))
        return Refusal::NotCanonical;
    if (const Refusal r = readWorkFactor(stanza.arguments[2], header.workFactor);
        r != Refusal::None)
        return r;
    if (!fromBase64(stanza.body, header.wrappedKey.data(), header.wrappedKey.size()))
        return Refusal::NotCanonical;
    return Refusal::None;
}

} // namespace

QString reasonFor(Refusal refusal)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("crypto", text); };
    // With no default case, a compiler can warn when a new Refusal has no phrase here; the return
    // after the switch covers values outside the enum.
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::NotEncrypted:
        return tr("the file is not encrypted");
    case Refusal::UnknownVersion:
        return tr("the file is encrypted in a version of the format this program does not know");
    case Refusal::NotCanonical:
        return tr("the file's header is not written as the format requires");
    case Refusal::NotPassphrase:
        return tr("the file is encrypted to a key, not with a passphrase");
    case Refusal::ScryptNotAlone:
        return tr("the file's header holds another stanza beside the passphrase");
    case Refusal::WorkFactorTooHigh:
        return tr("the file asks for a passphrase work factor above %1, which would take "
                  "minutes to open")
            .arg(kMaxWorkFactor);
    case Refusal::WrongPassphrase:
        return tr("the passphrase is wrong");
    case Refusal::HeaderDamaged:
        return tr("the file's header is damaged");
    case Refusal::Truncated:
        return tr("the file is cut short");
    case Refusal::MissingFinalChunk:
        return tr("the file is cut short: its last part is missing");
    case Refusal::ChunkAfterFinal:
        return tr("the file goes on after its last part");
    case Refusal::TrailingBytes:
        return tr("bytes that do not belong follow the file's end");
    case Refusal::LastChunkDamaged:
        return tr("the file's last part is damaged or cut short");
    case Refusal::ChunkDamaged:
        return tr("the file is damaged");
    case Refusal::EmptyFinalChunk:
        return tr("the file ends in an empty part");
    case Refusal::NoRandomSource:
        return tr("the system gives no random numbers");
    case Refusal::NoMemory:
        return tr("there is not enough memory for the passphrase's work");
    }
    return {};
}

bool looksEncrypted(QByteArrayView bytes)
{
    return bytes.startsWith(kAnyVersion);
}

Refusal readHeader(QByteArrayView file, ScryptHeader &header)
{
    qsizetype pos = 0;
    QByteArrayView line;
    // Asked before the first line is read, so a plain text without a newline is told as not
    // encrypted, not as cut short.
    if (!looksEncrypted(file))
        return Refusal::NotEncrypted;
    if (!nextLine(file, pos, line))
        return Refusal::Truncated;
    if (line != kVersionLine)
        return Refusal::UnknownVersion;
    QList<Stanza> stanzas;
    for (;;) {
        // nextLine() moves `pos` past the line, but the MAC's reach is counted from where the line
        // begins.
        const qsizetype lineStart = pos;
        if (!nextLine(file, pos, line))
            return Refusal::Truncated;
        if (line.startsWith("---")) {
            // The size is tested first, as line[3] and sliced(4) need at least four letters.
            if (line.size() < 4 || line[3] != ' '
                || !fromBase64(line.sliced(4), header.mac.data(), header.mac.size()))
                return Refusal::NotCanonical;
            // The MAC covers the three dashes but not the space after them, just where
            // headerWithoutMac() stops; the two must agree, or files written here would fail their
            // own MAC. `size` is the offset of the first byte after the header.
            header.macInputSize = lineStart + 3;
            header.size = pos;
            break;
        }
        if (!line.startsWith("-> "))
            return Refusal::NotCanonical;
        Stanza stanza;
        // Splits at single spaces: "-> scrypt SALT 18" gives three words. Two spaces in a row, or
        // one at the end, give an empty word, which isArgument() refuses. At least one word is
        // always appended, so front() below has something to return.
        for (QByteArrayView rest = line.sliced(3);;) {
            const qsizetype space = rest.indexOf(' ');
            stanza.arguments.append(space < 0 ? rest : rest.first(space));
            if (!isArgument(stanza.arguments.back()))
                return Refusal::NotCanonical;
            if (space < 0)
                break;
            rest = rest.sliced(space + 1);
        }
        // The body has to be consumed here, or its first line would be taken for the next stanza's
        // and refused.
        if (const Refusal r = readBody(file, pos, stanza.body); r != Refusal::None)
            return r;
        stanzas.append(std::move(stanza));
    }
    if (stanzas.isEmpty())
        return Refusal::NotCanonical;
    // All stanzas are searched before they are counted, so the reason fits: a lone stanza of
    // another kind is NotPassphrase, while scrypt beside any other, even a second scrypt, is
    // ScryptNotAlone.
    qsizetype scrypt = -1;
    for (qsizetype i = 0; i < stanzas.size(); ++i)
        if (stanzas[i].arguments.front() == "scrypt")
            scrypt = i;
    if (scrypt < 0)
        return Refusal::NotPassphrase;
    // The passphrase must be the file's only way in: beside a key, it would open a file that
    // others can open too.
    if (stanzas.size() > 1)
        return Refusal::ScryptNotAlone;
    return readScryptStanza(stanzas[scrypt], header);
}

QByteArray headerWithoutMac(const std::array<unsigned char, kSaltSize> &salt, int workFactor,
    const std::array<unsigned char, kWrappedKeySize> &wrappedKey)
{
    QByteArray text = kVersionLine.toByteArray();
    text += "\n-> scrypt " + toBase64(salt.data(), salt.size()) + ' '
        + QByteArray::number(workFactor) + '\n';
    // 32 bytes are 43 letters: a body of one line, shorter than a full one.
    text += toBase64(wrappedKey.data(), wrappedKey.size()) + '\n';
    // No space or line end follows: the MAC is computed over exactly this text, and macLine() then
    // completes the line.
    text += "---";
    return text;
}

QByteArray macLine(const std::array<unsigned char, kMacSize> &mac)
{
    return ' ' + toBase64(mac.data(), mac.size()) + '\n';
}

// `out32` must have room for 32 bytes. The key may be of any length, as it is handed over with its
// size.
void hmacSha256(QByteArrayView key, QByteArrayView message, unsigned char *out32)
{
    // An empty key is HMAC's block of zeros; libsodium wants a pointer all the same.
    static const unsigned char noKey[1] = {0};
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state,
        key.isEmpty() ? noKey : reinterpret_cast<const unsigned char *>(key.data()),
        static_cast<std::size_t>(key.size()));
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char *>(message.data()),
        static_cast<unsigned long long>(message.size()));
    crypto_auth_hmacsha256_final(&state, out32);
    // The state is derived from the key, so it is wiped from the stack; sodium_memzero() is not
    // optimized away as a plain memset could be.
    sodium_memzero(&state, sizeof state);
}

void hkdfSha256(QByteArrayView ikm, QByteArrayView salt, QByteArrayView info, unsigned char *out32)
{
    unsigned char prk[crypto_auth_hmacsha256_BYTES];
    // The salt takes the place of the HMAC key and the secret that of the message, the reverse of
    // this function's own parameter order; swapping them would give other keys and leave existing
    // files unreadable.
    hmacSha256(salt, ikm, prk); // extract
    QByteArray expand = info.toByteArray();
    expand.append('\x01'); // T(1) = HMAC(PRK, "" | info | 0x01): one block is all we need
    hmacSha256(QByteArrayView(prk, sizeof prk), expand, out32);
    // Whoever holds this value can derive the output for any `info`, so it is wiped too.
    sodium_memzero(prk, sizeof prk);
}

} // namespace crypto
