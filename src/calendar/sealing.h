// The diary's files encrypted with its passphrase: the step between the bytes the program
// makes or reads and the bytes on the disk. Without a key the bytes pass as they are.
#pragma once

#include "calendar/atomicfile.h"
#include "crypto/passphrasekey.h"
#include "platform/outcome.h"

#include <QByteArray>
#include <memory>

namespace calendar {

// The key of a session with an encrypted diary; null for a diary in plain text.
using SessionKey = std::shared_ptr<const crypto::PassphraseKey>;

// The producer's bytes as an age file of the key, streamed: no plain text reaches the sink.
FileProducer sealedWith(const crypto::PassphraseKey *key, FileProducer plain);
// The bytes sealed with the key; as they are without one, or when they are an age file already.
QByteArray sealed(const crypto::PassphraseKey *key, const QByteArray &bytes);

// The plain text of bytes read from a file: as they are when they are no age file, decrypted
// (all of it authenticated) when they are. On a failure `bytes` is left alone and `refusal`
// (when given) says why.
platform::Outcome unseal(
    const crypto::PassphraseKey *key, QByteArray &bytes, crypto::Refusal *refusal = nullptr);

// The plain text of a copy of the data file read from the disk, opened with the session's key
// or, when that is not its passphrase, with the key of the copy (asked for it); `lockedOut`
// set when neither opens it.
platform::Outcome unsealCopy(const SessionKey &key, const SessionKey &otherCopyKey,
    QByteArray &bytes, bool *lockedOut = nullptr);

// A file of the program's own folders (a backup, a recovery file) encrypted where it lies,
// when it is still plain text. Done for a file already encrypted or gone.
platform::Outcome sealInPlace(const QString &path, const crypto::PassphraseKey &key);

} // namespace calendar
