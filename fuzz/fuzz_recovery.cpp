// Any bytes read as a recovery copy: whatever is read back must be a work that a copy written
// of it gives back unchanged, so a restore never holds more or less than the copy said.
#include "fuzzcheck.h"
#include "session/recoverystore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<qx7::RecoveredWork> work = qx7::Recovery::decode(bytes);
    if (!work)
        return 0;
    const std::optional<qx7::RecoveredWork> again
        = qx7::Recovery::decode(qx7::Recovery::encode(*work));
    qx7::fuzz::require(again.has_value(), "a copy written of a read copy is refused");
    qx7::fuzz::require(*again == *work, "a copy written of a read copy reads differently");
    return 0;
}
