// The exchange module of dendra: export, import and sync, over libical.
#include "commands.h"

// The module's entries, which the program finds by these names.
extern "C" Q_DECL_EXPORT int dendraRunExport(const cli::Invocation &call)
{
    return cli::runExport(call);
}

extern "C" Q_DECL_EXPORT int dendraRunImport(const cli::Invocation &call)
{
    return cli::runImport(call);
}

extern "C" Q_DECL_EXPORT int dendraRunSync(const cli::Invocation &call)
{
    return cli::runSync(call);
}
