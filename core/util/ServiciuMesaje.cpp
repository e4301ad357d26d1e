/*
 * Sends each message to the installed service, or to a recorder when there is none; the helper
 * functions only shape the message and read the answer.
 */
#include "ServiciuMesaje.h"

namespace {
InregistratorMesaje &implicit()
{
    // Created at first use and shared by all later calls, so its recorded messages add up.
    static InregistratorMesaje r;
    return r;
}
ServiciuMesaje *g_serviciu = nullptr;
} // namespace

ServiciuMesaje &Mesaje()
{
    return g_serviciu ? *g_serviciu : implicit();
}

void InstaleazaServiciuMesaje(ServiciuMesaje *serviciu)
{
    // Only the pointer is kept: the caller must keep the service alive until it is replaced.
    g_serviciu = serviciu;
}

void ShowMessage(const QString &text)
{
    Mesaje().Arata({TipMesaj::Informatie, text, {ButonMesaj::Ok}});
}

ButonMesaj MessageDlg(const QString &text, TipMesaj tip, const QList<ButonMesaj> &butoane)
{
    return Mesaje().Arata({tip, text, butoane.isEmpty() ? QList<ButonMesaj>{ButonMesaj::Ok} : butoane});
}

bool Intreaba(const QString &text)
{
    return MessageDlg(text, TipMesaj::Confirmare, {ButonMesaj::Da, ButonMesaj::Nu}) == ButonMesaj::Da;
}

ButonMesaj InregistratorMesaje::Arata(const MesajAfisat &mesaj)
{
    m_afisate.append(mesaj);
    // Queued answers are used in order and are not checked against the buttons offered.
    if (!m_raspunsuri.isEmpty())
        return m_raspunsuri.takeFirst();
    return mesaj.Butoane.isEmpty() ? ButonMesaj::Ok : mesaj.Butoane.first();
}

QStringList InregistratorMesaje::Texte() const
{
    QStringList out;
    for (const MesajAfisat &m : m_afisate)
        out << m.Text;
    return out;
}
