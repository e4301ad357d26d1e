#include "FbApi.h"

#include <ibase.h>

namespace db::detail {

using namespace Firebird;

IMaster *Master()
{
    static IMaster *master = fb_get_master_interface();
    return master;
}

IUtil *Util()
{
    return Master()->getUtilInterface();
}

void Raise(const IStatus *status, const QString &context)
{
    char buf[2048];
    Util()->formatStatus(buf, sizeof buf, const_cast<IStatus *>(status));
    QString text = QString::fromUtf8(buf).trimmed();
    const intptr_t *vec = const_cast<IStatus *>(status)->getErrors();
    int gds = (vec && vec[0] == isc_arg_gds) ? static_cast<int>(vec[1]) : 0;
    int sqlCode = vec ? isc_sqlcode(vec) : 0;
    if (!context.isEmpty())
        text = context + QStringLiteral("\n") + text;
    throw Error(text, sqlCode, gds);
}

Status::Status() : m_status(Master()->getStatus()), m_wrapper(m_status) {}

Status::~Status()
{
    m_status->dispose();
}

} // namespace db::detail
