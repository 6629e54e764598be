#pragma once

#include "refusal.h"

#include <QStringList>

#include <optional>

namespace qx7 {

// What an operation of the core gives back: the refusal that stopped it (a derived page may open
// all the same, see pageentry.h), and the notes the user must read even though it went through,
// such as what a profile could not place or what an import had to change. An operation never
// shows anything: the caller shows messages().
struct Outcome
{
    Outcome() = default;
    Outcome(Refusal why) : refusal(std::move(why)) { }

    std::optional<Refusal> refusal;
    QStringList notes;

    bool refused() const { return refusal.has_value(); }
    // The refusal's message, or an empty string.
    QString message() const { return refusal ? refusal->message() : QString(); }
    // What the user must be told, in order: the refusal's message, then the notes.
    QStringList messages() const
    {
        QStringList all;
        if (refusal)
            all << refusal->message();
        return all + notes;
    }
};

// An outcome that also yields a value: what was read, made or opened. An operation that went
// through has a value; a refused one has none, except where its description says otherwise.
template <typename T> struct Result : Outcome
{
    Result() = default;
    Result(Refusal why) : Outcome(std::move(why)) { }
    Result(T made) : value(std::move(made)) { }

    std::optional<T> value;
};

} // namespace qx7
