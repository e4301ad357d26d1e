#include "Urmarire.h"

#include "platform/db/DataModule.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const std::vector<ZonaProgram> kZone = {
    {1, "Configurari HCL"},
    {2, "Configurari nomenclatura adrese"},
    {3, "Configurari unitate"},
    {4, "Configurari semnaturi pe rapoarte"},
    {5, "Configurari delegati primarie"},
    {6, "Alte configurari legislative"},
    {100, "Titulari de dosare"},
    {150, "Componenta familiei titularului de dosar"},
    {200, "Partenerul titularului de dosare"},
    {300, "Locuinta familiei"},
    {400, "Proprietatile familiei"},
    {500, "Documente emise la inchiderea de luna"},
    {1000, "Adeverinte"},
    {2000, "Fise"},
    {3000, "Documente la dosare"},
    {4000, "Alte informatii din dosare"},
    {10000, "Alte operatiuni"},
    {20000, "Utilizatori"},
};

} // namespace

const std::vector<ZonaProgram> &ZoneProgram()
{
    return kZone;
}

QString TextZona(int cod)
{
    for (const ZonaProgram &z : kZone)
        if (z.Cod == cod)
            return QLatin1String(z.Text);
    return QString::number(cod);
}

QString TextOperatiune(int operatiune)
{
    switch (operatiune) {
    case 1: return QStringLiteral("Adaugare");
    case 2: return QStringLiteral("Modificare");
    case 3: return QStringLiteral("Stergere");
    }
    return QString::number(operatiune);
}

QString DetaliuSeparat(const QString &detaliu)
{
    // the triggers write a document's date straight before the case file's words ("din 2026-12-17Dosar nr. 3")
    static const QRegularExpression lipit(
        QStringLiteral("(\\d{4}-\\d{2}-\\d{2}(?: \\d{2}:\\d{2}:\\d{2}(?:\\.\\d{1,4})?)?)(?=\\p{L})"));
    QString s = detaliu;
    return s.replace(lipit, QStringLiteral("\\1 "));
}

QString TLinieUrmarire::Detaliu() const
{
    const QString d = DetaliuSeparat(DETALIU);
    switch (Operatiune) {
    case 1: return QStringLiteral("Adauga ") + d;
    case 2: return QStringLiteral("Modifica ") + d;
    case 3: return QStringLiteral("Sterge ") + d;
    }
    return QString::number(Operatiune) + QLatin1Char(' ') + d;
}

namespace UFormUrmarireActvitate {

const QString &TListaUtilizatori::AdaugaUtilizator(const QString &Utilizator)
{
    auto it = m_dict.constFind(Utilizator);
    if (it == m_dict.constEnd()) {
        it = m_dict.insert(Utilizator, static_cast<int>(m_ordine.size()));
        m_ordine.push_back(Utilizator);
    }
    return m_ordine[static_cast<size_t>(*it)];
}

void TListaUtilizatori::Sortare()
{
    std::stable_sort(m_ordine.begin(), m_ordine.end(),
                     [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    for (size_t i = 0; i < m_ordine.size(); ++i)
        m_dict[m_ordine[i]] = static_cast<int>(i);
}

} // namespace UFormUrmarireActvitate

QString SqlUrmarire()
{
    return QStringLiteral(
        "select utilizator, calculator, moment, operatiune, zona, detaliu from urmarire order by id_urmarire descending");
}

void TUrmarire::PopuleazaLista(db::Query &Q, UFormUrmarireActvitate::TListaUtilizatori &ListaUtilizatori,
                               TListaCalculatoare &ListaCalculatoare, TListaZone &ListaZone)
{
    clear();
    db::Transaction &tr = Q.Tr();
    const bool proprie = !tr.Active();
    db::RollbackGuard g(tr);
    if (proprie)
        tr.StartTransaction();
    Q.SetSQL(SqlUrmarire());
    Q.Open();
    try {
        db::Field &u = Q.Fields(0), &c = Q.Fields(1), &m = Q.Fields(2), &o = Q.Fields(3), &z = Q.Fields(4),
                  &d = Q.Fields(5);
        // the trail's lines reuse one copy of each user, computer and zone
        QString ultimUtilizator, ultimCalculator;
        int ultimaZona = INT32_MIN;
        for (; !Q.Eof(); Q.Next()) {
            TLinieUrmarire &l = emplace_back();
            const QString utilizator = u.AsString();
            if (utilizator != ultimUtilizator)
                ultimUtilizator = ListaUtilizatori.AdaugaUtilizator(utilizator);
            l.Utilizator = ultimUtilizator;
            const QString calculator = c.AsString();
            if (calculator != ultimCalculator)
                ultimCalculator = ListaCalculatoare.AdaugaUtilizator(calculator);
            l.Calculator = ultimCalculator;
            l.Moment = m.AsDateTime();
            l.Operatiune = o.AsInteger();
            l.Zona = z.AsInteger();
            if (l.Zona != ultimaZona) {
                ListaZone.AdaugaZona(l.Zona);
                ultimaZona = l.Zona;
            }
            l.DETALIU = d.AsString();
        }
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
    if (proprie)
        tr.Rollback();
    ListaUtilizatori.Sortare();
    ListaCalculatoare.Sortare();
    ListaZone.Sortare();
}

std::vector<int> TUrmarire::Filtreaza(const std::optional<QString> &utilizator,
                                      const std::optional<QString> &calculator, int operatiune,
                                      std::optional<int> zona)
{
    std::vector<int> afisate;
    for (size_t i = 0; i < size(); ++i) {
        TLinieUrmarire &l = (*this)[i];
        l.Afisat = (!utilizator || l.Utilizator == *utilizator) && (!calculator || l.Calculator == *calculator) &&
                   (operatiune == 0 || l.Operatiune == operatiune) && (!zona || l.Zona == *zona);
        if (l.Afisat)
            afisate.push_back(static_cast<int>(i));
    }
    return afisate;
}
