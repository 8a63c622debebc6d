// Outcome: what became of an operation that can fail: done, or the reason it failed, for the
// caller to show. One type for the whole program, so that every failure carries its reason.
#pragma once

#include <QString>
#include <utility>

namespace platform {

class [[nodiscard]] Outcome
{
public:
    static Outcome done() { return Outcome(); }
    // `reason` is a phrase without a closing full stop, for the message to punctuate.
    static Outcome failed(QString reason) { return Outcome(std::move(reason)); }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const QString &reason() const { return m_reason; }

private:
    Outcome() = default;
    explicit Outcome(QString reason) : m_failed(true), m_reason(std::move(reason)) {}

    bool m_failed = false;
    QString m_reason;
};

} // namespace platform
