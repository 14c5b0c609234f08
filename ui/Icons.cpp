#include "Icons.h"

// Resources of a static library are not registered until someone asks.
static void RegisterIconResources()
{
    Q_INIT_RESOURCE(icons);
}

QIcon ProgramIcon(const QString& name)
{
    static const bool registered = (RegisterIconResources(), true);
    (void)registered;
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}
