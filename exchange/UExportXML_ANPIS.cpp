/*
 * Builds the XML of one month's heating aid requests and saves it to disk. The work goes from the
 * inside out: each record turns itself into one element, the lists wrap those, TCerere::Rezultanta
 * joins the blocks of one request, and TListaCereri::Continut numbers the requests under a single
 * root. Values reach the XML through Atribut, which escapes them; the persons and income blocks of
 * a request come in as finished text and must be built beforehand. The Text functions and
 * ModLocuinta turn stored codes into words.
 */
#include "exchange/UExportXML_ANPIS.h"

#include "core/util/AritmeticaCalcul.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/NumeFisierExport.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/TabeleDosare.h"
#include "datamodel/TabeleFiseDispozitii.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/TabeleSectiuni.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <iterator>

using namespace UStructuriDate;

namespace UExportXML_ANPIS {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString Indent4 = QStringLiteral("    ");
const QString Indent8 = QStringLiteral("        ");
const QString Indent12 = QStringLiteral("            ");

// A character XML 1.0 does not allow would make the whole file unreadable for the agency.
bool PermisInXml(char16_t c)
{
    // Judged per UTF-16 unit: the two halves of a surrogate pair lie far above 0x20, so a
    // character stored as a pair passes whole.
    return c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

// The position matters as well as the text: TListaDrepturi::QuickAdd picks types by index,
// Rezultanta writes them in this order, and index 0 alone gets the drepturiAI element. The text
// itself is the key in Dict and the value of tipaj, so a changed word changes the file.
const char *const TipuriDrepturi[5] = {
    "Incalzire",
    "Supliment pentru energie termica",
    "Supliment pentru incalzire in sistem centralizat",
    "Supliment combustibili solizi si lichizi",
    "Supliment energie electrica",
};

// One pass over the input, so the ampersand of an entity just written is never escaped again. The
// apostrophe needs no entity because Atribut quotes with double quotes; control characters refused
// by PermisInXml are dropped without notice.
QString EscapeXml(const QString &s)
{
    QString r;
    r.reserve(s.size());
    for (const QChar ch : s) {
        switch (ch.unicode()) {
        case u'&': r += QLatin1String("&amp;"); break;
        case u'<': r += QLatin1String("&lt;"); break;
        case u'>': r += QLatin1String("&gt;"); break;
        case u'"': r += QLatin1String("&quot;"); break;
        default:
            if (PermisInXml(ch.unicode()))
                r += ch;
        }
    }
    return r;
}

// The leading blank lets calls be chained right after the element name. An empty value still gives
// an attribute, with nothing between the quotes; nume is not escaped, so it must be a valid XML
// name.
QString Atribut(const char *nume, const QString &valoare)
{
    return QLatin1Char(' ') + QLatin1String(nume) + QLatin1String("=\"") + EscapeXml(valoare) + QLatin1Char('"');
}

QString Suma(Currency c)
{
    return GrupConversiiNumerice::CurrToStr(c, 2);
}

namespace {

QString Data2(TDateTime d)
{
    return d.IsZero() ? QString() : GrupConversiiData::DateToTextRo_zz_ll_aa_cu_punct_intre_ele(d);
}

} // namespace

QString TPersoanaM::Rezultanta() const
{
    return Indent12 + QLatin1String("<persoaneM") + Atribut("cnp", cnp) + Atribut("nume", nume)
           + Atribut("prenume", prenume) + Atribut("tipci", tipci) + Atribut("serie", serie) + Atribut("nrci", nrci)
           + Atribut("elibci", elibci) + Atribut("stareciv", stareciv) + Atribut("sprof", sprof)
           + Atribut("hand", hand) + Atribut("reltit", reltit) + Atribut("venit", Suma(venit)) + QLatin1String("/>");
}

// The first person added under a CNP stays and later ones with the same CNP are ignored. Dict[cnp]
// makes an empty slot when the key is new, which is why the null test tells the two cases apart.
void TListaPersoaneM::QuickAdd(const QString &cnp, const QString &nume, const QString &prenume, const QString &tipci,
                               const QString &serie, const QString &nrci, const QString &elibci,
                               const QString &stareciv, const QString &sprof, const QString &hand,
                               const QString &reltit, Currency venit)
{
    auto &p = Dict[cnp];
    if (p)
        return;
    p = std::make_unique<TPersoanaM>(
        TPersoanaM{cnp, nume, prenume, tipci, serie, nrci, elibci, stareciv, sprof, hand, reltit, venit});
}

void TListaPersoaneM::Sortare()
{
    m_lista.clear();
    for (const auto &[cnp, p] : Dict)
        m_lista.push_back(p.get());
    std::stable_sort(m_lista.begin(), m_lista.end(),
                     [](const TPersoanaM *a, const TPersoanaM *b) { return ComparaText(a->cnp, b->cnp) < 0; });
}

// Sorts first, so the caller need not. The family's income is the caller's figure, not a sum of
// the persons' venit. There is no line end after the closing tag; TCerere::Rezultanta adds one
// after the persons block.
QString TListaPersoaneM::Rezultanta(Currency VenitTotalFamilie)
{
    Sortare();
    QString r = Indent8 + QLatin1String("<persoane") + Atribut("nrpersoane", QString::number(Dict.size()))
                + Atribut("venitpers", Suma(VenitTotalFamilie)) + QLatin1Char('>') + CRLF;
    for (const TPersoanaM *p : m_lista)
        r += p->Rezultanta() + CRLF;
    return r + Indent8 + QLatin1String("</persoane>");
}

QString TDrept::Rezultanta1() const
{
    return Indent12 + QLatin1String("<drepturiAI") + Atribut("cnpctr", cnpctr) + Atribut("tipaj", tipaj)
           + Atribut("furnizor", furnizor) + Atribut("codabonat", codabonat) + Atribut("codloc", codloc)
           + Atribut("procent", procent) + Atribut("valref", valref) + Atribut("nrdisp", nrdisp)
           + Atribut("datadisp", datadisp) + QLatin1String("/>");
}

QString TDrept::Rezultanta2() const
{
    return Indent12 + QLatin1String("<drepturiSup") + Atribut("cnpctr", cnpctr) + Atribut("tipaj", tipaj)
           + Atribut("furnizor", furnizor) + Atribut("codabonat", codabonat) + Atribut("codloc", codloc)
           + Atribut("suma", suma) + Atribut("nrdisp", nrdisp) + Atribut("datadisp", datadisp) + QLatin1String("/>");
}

// A family may have one right of each type. A second one throws and so stops the export, as the
// message says; the slot is tested before d is moved into it, so the first right stays unchanged.
void TListaDrepturi::adauga(std::unique_ptr<TDrept> d, const QString &cnpTitular)
{
    auto &loc = Dict[d->tip];
    if (loc)
        throw EroareAplicatie(QStringLiteral("Familia titularului cu CNP-ul %1 are mai multe dosare in plata care "
                                             "dau dreptul \"%2\".\nFisierul XML nu s-a generat.")
                                  .arg(cnpTitular, d->tip));
    loc = std::move(d);
}

void TListaDrepturi::QuickAdd(const TDOSARE &DOSARE, const TPERSOANE &PERSOANE, const TBkCerere &BkCerere,
                              const TPERSOANE_F &PERSOANE_F, const TDISPOZITIA_PRIMARULUI &DISPOZITIA_PRIMARULUI)
{
    const auto drept = [&](const char *tip, const QString &cnpctr, const QString &furnizor, const QString &cod,
                           const QString &procent, const QString &valref, const QString &suma) {
        auto d = std::make_unique<TDrept>();
        d->tip = d->tipaj = QLatin1String(tip);
        d->cnpctr = cnpctr;
        d->furnizor = furnizor;
        d->codabonat = d->codloc = cod;
        d->procent = procent;
        d->valref = valref;
        d->suma = suma;
        d->nrdisp = DISPOZITIA_PRIMARULUI.NR_INREGISTRARE;
        d->datadisp = Data2(DISPOZITIA_PRIMARULUI.DATA_INTOCMIRII);
        adauga(std::move(d), PERSOANE.CNP);
    };
    const QString suta = QStringLiteral("100");
    // Heating aid gives one right, the supplements file up to four; any other type of file adds
    // nothing.
    if (DOSARE.TIP_DOSAR == tdAjutorIncalzire) {
        // The percentage is the amount times 100 over 320: 160 gives 50 and 320 gives 100. The
        // amount itself goes into valref, and suma stays empty because Rezultanta1 does not write
        // it.
        const Currency cuantum = DISPOZITIA_PRIMARULUI.CUANTUM_AJUTOR;
        drept(TipuriDrepturi[0], PERSOANE.CNP, PERSOANE_F.F_INCALZIRE_FURNIZOR, QString(),
              Suma(AritmeticaCalcul::Fractie(cuantum, 100, 320)), Suma(cuantum), QString());
    } else if (DOSARE.TIP_DOSAR == tdSuplimentEnergieLemne) {
        // Separate tests, not a chain, since one file can carry several supplements at once; each
        // has a type of its own, so they cannot collide in adauga. Their order here is free, as
        // Rezultanta follows TipuriDrepturi.
        const TBkCerere &b = BkCerere;
        if (b.SUPL_ENERGIE_ELECTICA_30)
            drept(TipuriDrepturi[4], b.ENERGIE_ELECTRICA_CNP_TITULAR, b.ENERGIE_ELECTRICA_FURNIZOR,
                  b.ENERGIE_ELECTRICA_COD_CLIENT, suta, QStringLiteral("500"), QStringLiteral("30.00"));
        if (b.SUPL_COMBUSTIBILI_SOLIZI_20)
            drept(TipuriDrepturi[3], PERSOANE.CNP, PERSOANE_F.F_INCALZIRE_FURNIZOR, QString(), suta,
                  QStringLiteral("320"), QStringLiteral("20.00"));
        if (b.SUPL_ENERGIE_TERMICA_CENTR_20)
            drept(TipuriDrepturi[2], b.ENERGIE_TERMICA_CNP_TITULAR, b.ENERGIE_TERMICA_FURNIZOR,
                  b.ENERGIE_TERMICA_COD_TIP_CONTR, suta, QStringLiteral("250"), QStringLiteral("10.00"));
        if (b.SUPL_ENERGIE_TERMICA_10)
            drept(TipuriDrepturi[1], b.GAZE_NATURALE_CNP_TITULAR, b.GAZE_NATURALE_FURNIZOR,
                  b.GAZE_NATURALE_COD_CLIENT, suta, QStringLiteral("320"), QStringLiteral("10.00"));
    }
}

QString TListaDrepturi::Rezultanta() const
{
    QString r = Indent8 + QLatin1String("<drepturi>") + CRLF;
    for (int i = 0; i < 5; ++i) {
        const auto it = Dict.find(QLatin1String(TipuriDrepturi[i]));
        if (it != Dict.end())
            r += (i == 0 ? it->second->Rezultanta1() : it->second->Rezultanta2()) + CRLF;
    }
    // Unlike the persons and income blocks this one ends with its own line break, and
    // TCerere::Rezultanta adds another, so an empty line follows it.
    return r + Indent8 + QLatin1String("</drepturi>") + CRLF;
}

QString TCerereAdr::Rezultanta() const
{
    return Indent8 + QLatin1String("<cereriAdr") + Atribut("localitate", localitate) + Atribut("strada", strada)
           + Atribut("numar", numar) + Atribut("bl", bl) + Atribut("sc", sc) + Atribut("et", et) + Atribut("ap", ap)
           + Atribut("sector", sector) + Atribut("email", email) + Atribut("telefon", telefon)
           + Atribut("modloc", modloc) + Atribut("nrcam", nrcam) + Atribut("rjloc", rjloc)
           + Atribut("provloc", provloc) + Atribut("tiploc", tiploc) + QLatin1String("/>");
}

QString TCerereiAprb::Rezultanta() const
{
    return Indent8 + QLatin1String("<cereriAprb") + Atribut("nrmembri", QString::number(nrmembri))
           + Atribut("vt", Suma(vt)) + Atribut("vm", Suma(vm)) + QLatin1String("/>");
}

// idCerere is the running number within the file, not id_dosar. The two ready-made blocks go in as
// they are, because escaping them would destroy their tags.
QString TCerere::Rezultanta(int idCerere) const
{
    return Indent4 + QLatin1String("<cereri") + Atribut("idCerere", QString::number(idCerere))
           + Atribut("nrinreg", nrinreg) + Atribut("datareg", datareg) + Atribut("cnpt", cnpt)
           + Atribut("titcont", titcont) + Atribut("iban", iban) + Atribut("banca", banca)
           + Atribut("datacer", datacer) + Atribut("nrcop", nrcopii) + Atribut("nrmaj", nrmaj) + QLatin1Char('>')
           + CRLF + CerereAdr.Rezultanta() + CRLF + CerereiAprb.Rezultanta() + CRLF + ListaDrepturi.Rezultanta()
           + CRLF + persoane_gata_fabricat + CRLF + venituri_gata_fabricat + CRLF + Indent4
           + QLatin1String("</cereri>") + CRLF;
}

// sume runs parallel to ElementeVenitXml: position i takes the code at i. The loop stops at the
// shorter of the two, and amounts of zero or below are left out, so {0, 150} gives one element,
// with the second code and 150.
QString BlocVenituri(const std::vector<Currency> &sume)
{
    QString r = Indent8 + QLatin1String("<venituri") + Atribut("lunav", QString()) + Atribut("vt", QString())
                + QLatin1Char('>') + CRLF;
    for (size_t i = 0; i < sume.size() && i < std::size(ElementeVenitXml); ++i)
        if (sume[i] > Currency())
            r += Indent12 + QLatin1String("<venituriC")
                 + Atribut("codv", QLatin1String(ElementeVenitXml[i].Text)) + Atribut("sumav", Suma(sume[i]))
                 + QLatin1String("/>") + CRLF;
    return r + Indent8 + QLatin1String("</venituri>");
}

void TListaCereri::Sortare()
{
    m_lista.clear();
    for (const auto &[id, c] : Dict)
        m_lista.push_back(c.get());
    std::stable_sort(m_lista.begin(), m_lista.end(),
                     [](const TCerere *a, const TCerere *b) { return a->id_dosar < b->id_dosar; });
}

QByteArray TListaCereri::Continut(const QString &luna, int an)
{
    Sortare();
    QString r = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>") + CRLF
                + QLatin1String("<date") + Atribut("judet", JudetPrimarie) + Atribut("cifuat", CIFPrimarie)
                + Atribut("primaria", DenumirePrimarie) + Atribut("nrCereri", QString::number(m_lista.size()))
                + Atribut("anul", QString::number(an)) + Atribut("luna", luna) + QLatin1Char('>') + CRLF;
    // Numbers start from 1 in sorted order: files 14 and 9 become requests 2 and 1.
    int idCerere = 0;
    for (const TCerere *c : m_lista)
        r += c->Rezultanta(++idCerere);
    r += QLatin1String("</date>") + CRLF;
    return r.toUtf8();
}

QString NumeFisier(const QString &locatie_salvare, const QString &CIFPrimarie)
{
    // Checked before the code becomes part of a path; 1234567 gives "Date_1234567v2.xml".
    VerificaCodFiscalPentruNumeFisier(CIFPrimarie);
    return QDir(locatie_salvare).filePath(QStringLiteral("Date_") + CIFPrimarie + QLatin1String("v2.xml"));
}

QString TListaCereri::GenereazaFisier(const QString &luna, const QString &locatie_salvare, int an)
{
    const QString cale = NumeFisier(locatie_salvare, CIFPrimarie);
    const QByteArray text = Continut(luna, an);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, a short write or a failed commit leaves an earlier export as it was.
    QSaveFile f(cale);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit())
        throw EroareAplicatie(QStringLiteral("Fisierul XML nu a putut fi scris:\n%1\n%2")
                                  .arg(QDir::toNativeSeparators(cale), f.errorString()));
    return cale;
}

QString TextStareCivila(int stare, const QString &alta)
{
    static const char *const texte[] = {"nespecificata",  "necasatorit(a)",        "casatorit(a)",
                                        "divortat(a)",    "vaduv(a)",              "despartit(a) in fapt",
                                        "uniune consensuala"};
    // Code 7 means free text and has no entry in the table; codes 0 to 6 are positions in it, so 2
    // gives "casatorit(a)". Anything else gives empty text, and the bound must grow with the
    // table.
    if (stare == 7)
        return alta;
    return stare >= 0 && stare < 7 ? QLatin1String(texte[stare]) : QString();
}

QString TextSituatieProfesionala(int situatie, const QString &detalii)
{
    static const char *const texte[] = {"nespecificat", "fara loc de munca", "somer",     "casnic",
                                        "salariat",     "pensionar",         "independent", "lucrator agricol",
                                        "lucrator ocazional", "elev",        "student"};
    // Same scheme with 11 entries: 4 gives "salariat", 11 returns detalii.
    if (situatie == 11)
        return detalii;
    return situatie >= 0 && situatie < 11 ? QLatin1String(texte[situatie]) : QString();
}

void ModLocuinta(const TPERSOANE_F &F, QString &modloc, QString &nrcam)
{
    struct Fel
    {
        int TPERSOANE_F::*steag;
        int TPERSOANE_F::*camere;
        const char *text;
    };
    static const Fel feluri[] = {
        {&TPERSOANE_F::F_SL_CASA_CU_CURTE, &TPERSOANE_F::F_SL_CASA_CU_CURTE_CAMERE, "casa cu curte"},
        {&TPERSOANE_F::F_SL_CASA_FARA_CURTE, &TPERSOANE_F::F_SL_CASA_FARA_CURTE_CAMERE, "casa fara curte"},
        {&TPERSOANE_F::F_SL_CASA_AP, &TPERSOANE_F::F_SL_CASA_AP_CAMERE, "apartament la bloc"},
        {&TPERSOANE_F::F_SL_LOC_SOC, &TPERSOANE_F::F_SL_LOC_SOC_CAMERE, "locuinta sociala"},
        {&TPERSOANE_F::F_SL_LOC_SERV, &TPERSOANE_F::F_SL_LOC_SERV_CAMERE, "apartament de serviciu"},
        {&TPERSOANE_F::F_SL_LOC_NECES, &TPERSOANE_F::F_SL_LOC_NECES_CAMERE, "apartament de necesitate"},
        {&TPERSOANE_F::F_SL_INSTITUTIONALIZAT, nullptr, "institutionalizat"},
    };
    // The first flag set wins, so the table's order is the priority: with F_SL_CASA_AP and
    // F_SL_LOC_SOC both set the result is "apartament la bloc". A kind without a room column
    // reports "0", as does the case where no flag is set.
    for (const Fel &f : feluri)
        if (F.*f.steag >= 1) {
            modloc = QLatin1String(f.text);
            nrcam = f.camere ? QString::number(F.*f.camere) : QStringLiteral("0");
            return;
        }
    modloc = QStringLiteral("fara locuinta");
    nrcam = QStringLiteral("0");
}

QString TextRegimJuridic(const TPERSOANE_F &F)
{
    switch (F.F_REGIM_JURIDIC) {
    case 1: return QStringLiteral("proprietate personala");
    case 2: return QStringLiteral("inchiriere");
    // Code 3 returns the free text stored in the companion field; an unknown code gives empty
    // text.
    case 3: return F.F_REGIM_JURIDIC_ALTELE;
    default: return QString();
    }
}

QString TextModDobandire(const TPERSOANE_F &F)
{
    switch (F.F_MOD_DOBANDIRE) {
    case 1: return QStringLiteral("cumparare");
    case 2: return QStringLiteral("mostenire");
    case 3: return F.F_MOD_DOBANDIRE_ALTELE;
    default: return QString();
    }
}

QString TextTipLocuinta(const TPERSOANE_F &F)
{
    // Only the letter is returned; codes other than 1 and 2 give empty text.
    switch (F.F_TIP_LOCUINTA) {
    case 1: return QStringLiteral("A");
    case 2: return QStringLiteral("B");
    default: return QString();
    }
}

} // namespace UExportXML_ANPIS
