/*
 * Prepares the monthly list of new VMG payments as a landscape of columns laid out once, in the
 * constructor, and filled again at each generation. Genereaza takes the chosen month and order
 * from the form, gathers the rows through the UAnexa5 lists, copies them into the two tables the
 * layout reads and passes the report on for preview or PDF. The layout and the tables meet by
 * field name alone, so a renamed field has to change in the layout, in the table's definition and
 * in the filling code.
 */
#include "TAnexa5.h"

#include "core/util/GrupConversiiNumerice.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/MachetaAnexa.h"

#include <QComboBox>

namespace {

using namespace report;
// Serves both as the name under which the rows table is added to the report and as the prefix of
// the layout's fields, so the two cannot drift apart.
const QString R_Anexa5 = QStringLiteral("fClientDataSet2");

// Describes the page without touching any data: the Camp entries are resolved later, against the
// tables the constructor adds to the report.
macheta::Anexa MachetaAnexa5()
{
    using macheta::Camp;
    const Qt::Alignment centru = Qt::AlignCenter, dreapta = Qt::AlignRight | Qt::AlignVCenter;
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa 5");
    a.caseta = {QStringLiteral("Anexa 5"), QStringLiteral("HG 38/2011")};
    a.titlu = QStringLiteral("BORDEROU");
    a.subtitluri = {QStringLiteral("stabilire plati drepturi noi pentru ") + Camp("fDateGenerale", "LunaSiAn")};
    a.tabelRanduri = R_Anexa5;
    const QString T = QStringLiteral("Titular"), A = QStringLiteral("Adresa"), D = QStringLiteral("Documente transmise");
    // The widths add up to 276: 80 up to the CNP, 100 for the address, 69 from the members to the
    // amount and 27 for the documents. A wider column changes that total unless another gives way.
    // Sector and Risc seismic have an empty expression, as no field feeds them.
    a.coloane = {
        {{}, "Nr. crt", 8, Camp(R_Anexa5, "nr_crt"), centru},
        {T, "Nume", 24, Camp(R_Anexa5, "Titular_Nume")},
        {T, "Prenume", 24, Camp(R_Anexa5, "Titular_prenume")},
        {T, "CNP", 24, Camp(R_Anexa5, "Titular_CNP"), centru},
        {A, "Strada", 24, Camp(R_Anexa5, "Adresa_Strada")},
        {A, "Nr.", 8, Camp(R_Anexa5, "Adresa_Nr"), centru},
        {A, "Bloc", 8, Camp(R_Anexa5, "Adresa_Bloc"), centru},
        {A, "Scara", 7, Camp(R_Anexa5, "Adresa_Scara"), centru},
        {A, "Etaj", 7, Camp(R_Anexa5, "Adresa_Etaj"), centru},
        {A, "Ap.", 7, Camp(R_Anexa5, "Adresa_Ap"), centru},
        {A, "Sector", 9, QString(), centru},
        {A, "Localitate", 19, Camp(R_Anexa5, "Adresa_Localitate")},
        {A, "Cod p.", 11, Camp(R_Anexa5, "Adresa_CodPostal"), centru},
        {{}, "Nr. membri", 10, Camp(R_Anexa5, "NrCopii"), centru},
        {{}, "Tip locuinta", 9, Camp(R_Anexa5, "TipLocuinta"), centru},
        {{}, "Risc seismic", 10, QString(), centru},
        {{}, "Nr inreg. cerere", 13, Camp(R_Anexa5, "NrCerere"), centru},
        {{}, "Nr. dispozitie", 13, Camp(R_Anexa5, "NrDispozitie"), centru},
        {{}, "Cuantum lunar alocatie", 14, Camp(R_Anexa5, "CuantumLunarAlocatie"), dreapta},
        {D, "Dispozitie", 9, Camp(R_Anexa5, "PunDispozitie"), centru},
        {D, "Cerere", 9, Camp(R_Anexa5, "PunCerere"), centru},
        {D, "Fisa calcul", 9, Camp(R_Anexa5, "PunFisaCalcul"), centru},
    };
    a.semnaturi = {macheta::SemnaturaA3a(170)};
    a.legenda = {QStringLiteral("* Se va trece 1 pentru familiile cu 1 parinte si 2 pentru familiile cu 2 parinti"),
                 QStringLiteral("** Se bifeaza pe coloana documentul corespunzator atasat borderoului"),
                 QStringLiteral("!LEGENDA SI EXPLICATII:"),
                 QStringLiteral("Totul se completeaza cu cifre sau majuscule fara diacritice. O persoana poate sa apara "
                                "o singura data in lista lunara.")};
    return a;
}

using UAnexa5::TLinieRaport;

// The rows dataset's text columns and the row fields they print.
const std::pair<const char *, QString TLinieRaport::*> ColoaneText[] = {
    {"Titular_Nume", &TLinieRaport::Titular_Nume},
    {"Titular_prenume", &TLinieRaport::Titular_Prenume},
    {"Titular_CNP", &TLinieRaport::Titular_CNP},
    {"Adresa_Strada", &TLinieRaport::Adresa_Strada},
    {"Adresa_Nr", &TLinieRaport::Adresa_Nr},
    {"Adresa_Bloc", &TLinieRaport::Adresa_Bloc},
    {"Adresa_Scara", &TLinieRaport::Adresa_Scara},
    {"Adresa_Etaj", &TLinieRaport::Adresa_Etaj},
    {"Adresa_Ap", &TLinieRaport::Adresa_ap},
    {"Adresa_Localitate", &TLinieRaport::Adresa_Localitate},
    {"Adresa_CodPostal", &TLinieRaport::Adresa_CodPostal},
    {"NrCerere", &TLinieRaport::NrCerere},
    {"NrDispozitie", &TLinieRaport::NrDispozitie},
    {"TipLocuinta", &TLinieRaport::TipLocuinta},
};

} // namespace

// The tables get their fields first and are then added under the names the layout uses. The page
// is pushed here and not in Genereaza, where each new generation would add it once more.
TAnexa5::TAnexa5(QWidget *parent)
    : TFormaRaportLunar(parent, QStringLiteral("Anexa 5 - Borderou documente stabilire plati noi VMG"))
{
    setObjectName(QStringLiteral("Anexa5"));
    macheta::DefinesteDateGenerale(dsDateGenerale);
    macheta::DefinesteRanduriBorderouVMG(ClientDataSet2);
    Raport.AddTable("fDateGenerale", dsDateGenerale);
    Raport.AddTable(R_Anexa5, ClientDataSet2);
    const macheta::Anexa a = MachetaAnexa5();
    Raport.title = a.titluDocument;
    Raport.pages.push_back(macheta::Pagina(a));
}

// Gives false when no month is chosen or the rows could not be gathered; in both cases the tables
// have not been touched yet.
bool TAnexa5::Genereaza(const QString &LocatieSalvare)
{
    const int criteriu = CriteriuOrdonare();
    const TLunaSiAn *luna = LunaSelectata();
    if (!luna)
        return false;
    UAnexa5::TListaDosareCuElemente dosare;
    // Has to come before the rows are gathered, since linii.Populeaza draws on these case files.
    dosare.Populeaza();
    UAnexa5::TListaLiniiRaport linii;
    if (!linii.Populeaza(luna->luna, luna->an, criteriu, dosare))
        return false;
    macheta::ScrieDateGenerale(dsDateGenerale, CitesteDateGenerale(QStringLiteral("Anexa 5"), RzComboBox1->currentText(),
                                                                   FormaAdresa::FaraLocalitate));
    // The same form can generate several times, so the rows of the previous month are removed
    // first; the numbering starts again from 1 with nr.
    ClientDataSet2.Clear();
    int nr = 0;
    for (const TLinieRaport *l : linii.Lista) {
        ClientDataSet2.Append();
        ClientDataSet2.Set("nr_crt", ++nr);
        // Each pair names a column and the member to read from the row, so another text column
        // takes a line in ColoaneText and no code here. Numbers and amounts stay outside the table
        // because it holds pointers to QString members.
        for (const auto &[camp, text] : ColoaneText)
            ClientDataSet2.Set(camp, l->*text);
        ClientDataSet2.Set("NrCopii", l->NrCopii);
        // Stored as text already written with two decimals, so the layout has just to align it to
        // the right.
        ClientDataSet2.Set("CuantumLunarAlocatie", GrupConversiiNumerice::CurrToStr(l->CuantumLunarAlocatie, 2));
        // The three document columns do not depend on the row: each one gets "DA" for everybody
        // listed.
        for (const char *document : {"PunDispozitie", "PunCerere", "PunFisaCalcul"})
            ClientDataSet2.Set(document, QStringLiteral("DA"));
    }
    return PrevizualizeazaSauScriePdf(Raport, LocatieSalvare, this);
}
