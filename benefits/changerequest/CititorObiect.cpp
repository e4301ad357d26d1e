/*
 * Lets the answers of a TObiect be read by property name. A table per value type, built once from
 * the property list, maps each name to a member of TObiect, and Camp uses it to find the value in
 * the object at hand. The typed readers try that table first, then the names it does not cover,
 * such as the "h" income items and the family totals, and end in Necunoscuta, which throws. The
 * children and the dependants are handed out row by row as copies.
 */
#include "benefits/changerequest/CititorObiect.h"

#include "core/util/EroareAplicatie.h"

#include <QHash>
#include <QRegularExpression>

namespace UHelper_CerereDeModificareACereriiInitiale {

namespace {

// The tables hold pointers to members, not values, so one set serves any TObiect.
template <class T>
using Harta = QHash<QString, Pereche<T> TObiect::*>;

struct Proprietati
{
    Harta<QString> Texte;
    Harta<int> Intregi;
    Harta<RaspunsDaNu> Logice;
    Harta<TDateTime> Date;
    Harta<Currency> Sume;

    // Picks the table by type at compile time. The last branch fits Currency alone: a property of
    // some further type fails to compile instead of landing among the sums.
    template <class T>
    Harta<T> &Pentru()
    {
        if constexpr (std::is_same_v<T, QString>) return Texte;
        else if constexpr (std::is_same_v<T, int>) return Intregi;
        else if constexpr (std::is_same_v<T, RaspunsDaNu>) return Logice;
        else if constexpr (std::is_same_v<T, TDateTime>) return Date;
        else return Sume;
    }
};

const Proprietati &Toate()
{
    // Built at the first call and kept for the life of the program.
    static const Proprietati p = [] {
        Proprietati x;
// The list gives five things per property, but only the type and the name matter here. The name
// becomes both the key and the member, so a property is asked for exactly as the member is
// spelled.
#define VELOR_INREGISTREAZA(tip, nume, sectiune, coloana, conversie) \
    x.Pentru<tip>().insert(QStringLiteral(#nume), &TObiect::nume);
        VELOR_PROPRIETATI_OBIECT(VELOR_INREGISTREAZA)
#undef VELOR_INREGISTREAZA
        return x;
    }();
    return p;
}

// Being noreturn, it can be the last statement of a reader that must return a value.
[[noreturn]] void Necunoscuta(const QString &proprietate)
{
    throw EroareAplicatie(QStringLiteral("<mesaj intern>\r\nCererea de modificare nu are proprietatea \"%1\".")
                              .arg(proprietate));
}

// "h5_11_seria": item 11 of section 5 and which of its values.
const VenitCM *Venit(const TObiect &o, const QString &proprietate, QString &parte)
{
    // The pattern covers the whole name, so "h5_11" or "h5_11_total" gives null and leaves parte
    // untouched. "h5_11_seria" yields 5, 11 and "seria".
    static const QRegularExpression re(QStringLiteral("^h(\\d+)_(\\d+)_(seria|nr|data|valoare)$"));
    const QRegularExpressionMatch m = re.match(proprietate);
    if (!m.hasMatch())
        return nullptr;
    parte = m.captured(3);
    // Points into o, so the result is valid no longer than that object.
    return &o.h(m.captured(1).toInt(), m.captured(2).toInt());
}

template <class T>
const T *Camp(const TObiect &o, const QString &proprietate)
{
    // The cast is needed because Pentru is not const; the shared table is only searched here, and
    // must not be changed through this reference.
    const auto &h = const_cast<Proprietati &>(Toate()).Pentru<T>();
    const auto it = h.constFind(proprietate);
    // Applies the stored member pointer to this object and returns the address of its value. Null
    // means the name is not among the properties of type T, though it may exist under another
    // type.
    return it == h.constEnd() ? nullptr : &(o.*(it.value())).Valoare();
}

}  // namespace

// An income item answers here for its series and number. Its other parts belong to Data and Suma,
// so asking for "h5_11_data" as text throws.
QString TCititorObiect::Text(const QString &p) const
{
    if (const QString *v = Camp<QString>(m_o, p))
        return *v;
    QString parte;
    if (const VenitCM *v = Venit(m_o, p, parte)) {
        if (parte == QLatin1String("seria"))
            return v->Seria;
        if (parte == QLatin1String("nr"))
            return v->Nr;
    }
    Necunoscuta(p);
}

// A name registered under another type is not found either: asking for a text property as a number
// throws instead of converting.
int TCititorObiect::Intreg(const QString &p) const
{
    if (const int *v = Camp<int>(m_o, p))
        return *v;
    Necunoscuta(p);
}

bool TCititorObiect::Logic(const QString &p) const
{
    // true only for a "Da" given: the interface has no room for an answer never given
    if (const RaspunsDaNu *v = Camp<RaspunsDaNu>(m_o, p))
        return *v == RaspunsDaNu::Da;
    Necunoscuta(p);
}

// Keeps the three states apart: "D", "N", and empty for an answer not given. Logic folds the last
// two into false.
QString TCititorObiect::DaNu(const QString &p) const
{
    if (const RaspunsDaNu *v = Camp<RaspunsDaNu>(m_o, p))
        return *v == RaspunsDaNu::Da ? QStringLiteral("D") : *v == RaspunsDaNu::Nu ? QStringLiteral("N") : QString();
    Necunoscuta(p);
}

TDateTime TCititorObiect::Data(const QString &p) const
{
    if (const TDateTime *v = Camp<TDateTime>(m_o, p))
        return *v;
    QString parte;
    if (const VenitCM *v = Venit(m_o, p, parte); v && parte == QLatin1String("data"))
        return v->Data;
    Necunoscuta(p);
}

Currency TCititorObiect::Suma(const QString &p) const
{
    if (const Currency *v = Camp<Currency>(m_o, p))
        return *v;
    QString parte;
    if (const VenitCM *v = Venit(m_o, p, parte); v && parte == QLatin1String("valoare"))
        return v->Valoare;
    // These four totals are read straight from the object's members after the table has failed.
    // The strings must match letter for letter, odd spelling included.
    if (p == QLatin1String("VenitLunarTotalAlFamiliei"))
        return m_o.VenitLunarTotalAlFamiliei;
    if (p == QLatin1String("VenitLunarTotalAlFaimilieiPentruVMG_2016"))
        return m_o.VenitLunarTotalAlFaimilieiPentruVMG_2016;
    if (p == QLatin1String("VenitLunarPerMembruDeFamilie"))
        return m_o.VenitLunarPerMembruDeFamilie;
    if (p == QLatin1String("VenitLunarPerMembruDeFamilieVMG_2016"))
        return m_o.VenitLunarPerMembruDeFamilieVMG_2016;
    Necunoscuta(p);
}

int TCititorObiect::NumarCopii() const
{
    return m_o.ListeDate->ListaCopii.Count();
}

UAsistentaInput::LinieCopilCM TCititorObiect::Copil(int i) const
{
    // The caller keeps i between 0 and NumarCopii() - 1; it is not checked here.
    const TCopilCM &c = *m_o.ListeDate->ListaCopii[i];
    UAsistentaInput::LinieCopilCM l;
    // The cast carries the state over by its number, so the numbering on both sides has to agree.
    l.Stare = static_cast<UAsistentaInput::TStareLinieC>(c.GetStadiuLinie());
    l.NUME = c.NUME;
    l.PRENUME = c.PRENUME;
    l.VARSTA = c.VARSTA;
    l.CNP = c.CNP;
    l.SCOALA = c.SCOALA;
    l.CLASA = c.CLASA;
    l.REALIZEAZA_VENITURI_DIN_MUNCA = c.REALIZEAZA_VENITURI_DIN_MUNCA;
    l.BENEFICIAZA_DE_ALTA_ASISTENTA = c.BENEFICIAZA_DE_ALTA_ASISTENTA;
    l.TARA_ALTA_ASISTENTA = c.TARA_ALTA_ASISTENTA;
    l.TIP_ACT_IDENTITATE = c.TIP_ACT_IDENTITATE;
    l.SERIE_ACT_IDENTITATE = c.SERIE_ACT_IDENTITATE;
    l.NR_ACT_IDENTITATE = c.NR_ACT_IDENTITATE;
    l.GRAD_RUDENIE = c.GRAD_RUDENIE;
    l.TIP_SCOALA = c.TIP_SCOALA;
    l.GRAD_DIZABILITATE = c.GRAD_DIZABILITATE;
    l.ID_LOCALITATE_SCOALA = c.ID_LOCALITATE_SCOALA;
    l.MOTIVUL_SCHIMBARII = c.MOTIVUL_SCHIMBARII;
    return l;
}

int TCititorObiect::NumarPersoaneInIntretinere() const
{
    return m_o.ListeDate->ListaPersoaneInIntretinere.Count();
}

UAsistentaInput::LiniePersoanaCM TCititorObiect::PersoanaInIntretinere(int i) const
{
    const TPersoanaInIntretinereCM &p = *m_o.ListeDate->ListaPersoaneInIntretinere[i];
    UAsistentaInput::LiniePersoanaCM l;
    l.Stare = static_cast<UAsistentaInput::TStareLinieC>(p.GetStareLinieC());
    // Refers to the data inside l, so the copies below fill the returned row directly.
    UAsistentaInput::DatePersoanaBK &d = l.Date;
// Copies a field under the same name on both sides, so a name missing from either type stops the
// build. A field left out of the list keeps the value it had in the fresh row.
#define VELOR_COPIAZA(n) d.n = p.n;
    VELOR_COPIAZA(NUME) VELOR_COPIAZA(PRENUME) VELOR_COPIAZA(CNP) VELOR_COPIAZA(TIP_BULETIN)
    VELOR_COPIAZA(SERIE_BULETIN) VELOR_COPIAZA(NR_BULETIN) VELOR_COPIAZA(BULETIN_ELIBERAT_DE)
    VELOR_COPIAZA(BULETIN_ELIBERAT_LA_DATA) VELOR_COPIAZA(SERIE_PASAPORT) VELOR_COPIAZA(NR_PASAPORT)
    VELOR_COPIAZA(LOCALITATE) VELOR_COPIAZA(STRADA) VELOR_COPIAZA(NR) VELOR_COPIAZA(COD_POSTAL) VELOR_COPIAZA(BLOC)
    VELOR_COPIAZA(SC) VELOR_COPIAZA(ETAJ) VELOR_COPIAZA(AP) VELOR_COPIAZA(OFICIU_POSTAL) VELOR_COPIAZA(TELEFON)
    VELOR_COPIAZA(RESEDINTA_IN_AFARA_TARII) VELOR_COPIAZA(TIP_ALTA_TARA) VELOR_COPIAZA(ALTA_TARA)
    VELOR_COPIAZA(ALTA_LOCALITATE) VELOR_COPIAZA(SITUATIA_SCOLARA) VELOR_COPIAZA(SITUATIA_PROFESIONALA_DETALII)
    VELOR_COPIAZA(BENEFICIAZA_DE_ALTA_ASISTENTA) VELOR_COPIAZA(BENEFICIAZA_DE_ALTA_ASIST_DIN_T)
    VELOR_COPIAZA(SITUATIA_PROFESIONALA) VELOR_COPIAZA(LUCREAZA_IN_AFARA_TARII)
    VELOR_COPIAZA(LUCREAZA_IN_AFARA_TARII_TARA) VELOR_COPIAZA(GRAD_DIZABILITATE) VELOR_COPIAZA(PERSOANA_NOUA)
    VELOR_COPIAZA(RELATIE_RUDENIE) VELOR_COPIAZA(MOTIVUL_SCHIMBARII)
#undef VELOR_COPIAZA
    return l;
}

}  // namespace UHelper_CerereDeModificareACereriiInitiale
