/*
 * Builds and fills the report for two annexes that share most of their columns. The constructor
 * fixes the annex, defines the matching fields and creates the page once, from Macheta. Each call
 * to Genereaza then takes the month and sort criterion from the base form, loads the files and the
 * report lines, rewrites the two data tables and outputs the report. The page refers to fields by
 * name, so the names in Macheta, the constructor and Genereaza have to stay the same.
 */
#include "TRaport_ASF.h"

#include "IesireRaport.h"
#include "MachetaAnexa.h"
#include "core/util/GrupConversiiNumerice.h"

#include <QComboBox>

using namespace report;
using URaport_ASF::Anexa;

namespace {

// These names appear both in the layout references and in the AddTable calls, which is what
// connects the page to its data.
const QString R_Raport_ASF = QStringLiteral("fClientDataSet2");
const QString G_Raport_ASF = QStringLiteral("fDateGenerale");

// Each annex gets its own set of columns, but both sets add up to a width of 277. The shared
// columns are narrower in Anexa 3 to make room: Strada, for example, takes 24 there and 32 in
// Anexa 4.
macheta::Anexa Macheta(Anexa anexa)
{
    using macheta::Camp;
    const bool a3 = anexa == Anexa::Anexa3;
    const Qt::Alignment centru = Qt::AlignCenter, dreapta = Qt::AlignRight | Qt::AlignVCenter;
    macheta::Anexa a;
    const QString nume = a3 ? QStringLiteral("Anexa 3") : QStringLiteral("Anexa 4");
    a.titluDocument = nume;
    a.caseta = {nume, QStringLiteral("HG 38/2011")};
    a.titlu = QStringLiteral("BORDEROU");
    a.subtitluri = {(a3 ? QStringLiteral("stabilire plati drepturi noi pentru ")
                        : QStringLiteral("dispozitii modificare cuantum / incetare drept ")) +
                    Camp(G_Raport_ASF, "LunaSiAn")};
    a.tabelRanduri = R_Raport_ASF;
    const QString T = QStringLiteral("Titular"), A = QStringLiteral("Adresa");
    a.coloane = {
        {{}, "Nr. crt", 8, Camp(R_Raport_ASF, "nr_crt"), centru},
        {T, "Nume", 26, Camp(R_Raport_ASF, "Titular_Nume")},
        {T, "Prenume", 26, Camp(R_Raport_ASF, "Titular_prenume")},
        {T, "CNP", 25, Camp(R_Raport_ASF, "Titular_CNP"), centru},
        {A, "Strada", a3 ? 24.0 : 32.0, Camp(R_Raport_ASF, "Adresa_Strada")},
        {A, "Nr.", 7, Camp(R_Raport_ASF, "Adresa_Nr"), centru},
        {A, "Bloc", 7, Camp(R_Raport_ASF, "Adresa_Bloc"), centru},
        {A, "Scara", 7, Camp(R_Raport_ASF, "Adresa_Scara"), centru},
        {A, "Etaj", 7, Camp(R_Raport_ASF, "Adresa_Etaj"), centru},
        {A, "Ap.", 7, Camp(R_Raport_ASF, "Adresa_Ap"), centru},
    };
    // Sector has no field behind it, so the column prints blank. It is pushed at this point
    // because column order is push order, and it belongs between Ap. and Localitate under the same
    // Adresa heading.
    if (a3)
        a.coloane.push_back({A, "Sector", 9, QString(), centru});
    a.coloane.push_back({A, "Localitate", a3 ? 20.0 : 24.0, Camp(R_Raport_ASF, "Adresa_Localitate")});
    a.coloane.push_back({A, "Cod p.", a3 ? 10.0 : 11.0, Camp(R_Raport_ASF, "Adresa_CodPostal"), centru});
    a.coloane.push_back({{}, "Nr. copii", a3 ? 9.0 : 10.0, Camp(R_Raport_ASF, "NrCopii"), centru});
    a.coloane.push_back({{}, "Tip familie *", a3 ? 9.0 : 10.0, Camp(R_Raport_ASF, "TipFamilie"), centru});
    if (a3) {
        a.coloane.push_back({{}, "Venit net/persoana", 16, Camp(R_Raport_ASF, "VenitNetPersoana"), dreapta});
        a.coloane.push_back({{}, "Nr inreg. cerere", 13, Camp(R_Raport_ASF, "NrCerere"), centru});
        a.coloane.push_back({{}, "Nr. dispozitie", 13, Camp(R_Raport_ASF, "NrDispozitie"), centru});
        a.coloane.push_back({{}, "Cuantum lunar alocatie", 16, Camp(R_Raport_ASF, "CuantumLunarAlocatie"), dreapta});
        // The text is a constant, not a field reference, so both document columns show DA on every
        // row whatever the data says.
        a.coloane.push_back({"Documente transmise**", "Dispozitie", 9, QStringLiteral("DA"), centru});
        a.coloane.push_back({"Documente transmise**", "Cerere", 9, QStringLiteral("DA"), centru});
    } else {
        a.coloane.push_back({{}, "Nr. dispozitie", 16, Camp(R_Raport_ASF, "NrDispozitie"), centru});
        a.coloane.push_back({"tip dispozitie: modificare cuantum", "cuantum vechi -lei-", 18, Camp(R_Raport_ASF, "CuantumVechi"), dreapta});
        // The new amount reuses the CuantumLunarAlocatie field; for this annex Genereaza fills it
        // from CuantumNou.
        a.coloane.push_back({"tip dispozitie: modificare cuantum", "cuantum nou -lei-", 18, Camp(R_Raport_ASF, "CuantumLunarAlocatie"), dreapta});
        a.coloane.push_back({"tip dispozitie", "Incetare drept", 18, Camp(R_Raport_ASF, "Incetat"), centru});
    }
    a.semnaturi = {macheta::SemnaturaA3a(170)};
    a.legenda = {QStringLiteral("* Se va trece 1 pentru familiile cu 1 parinte si 2 pentru familiile cu 2 parinti"),
                 QStringLiteral("** Se bifeaza pe coloana documentul corespunzator atasat borderoului"),
                 QStringLiteral("!LEGENDA SI EXPLICATII:"),
                 QStringLiteral("Totul se completeaza cu cifre sau majuscule fara diacritice. O persoana poate sa apara "
                                "o singura data in lista lunara.")};
    return a;
}

} // namespace

// The annex is chosen for the life of the form: fields, title and page are all set here and never
// rebuilt, so Genereaza has to write only the fields that belong to m_anexa.
TRaport_ASF::TRaport_ASF(QWidget *parent, Anexa anexa)
    : TFormaRaportLunar(parent, anexa == Anexa::Anexa3 ? QStringLiteral("Colectare date generare raport ANEXA 3")
                                                       : QStringLiteral("Colectare date generare raport ANEXA 4")),
      m_anexa(anexa)
{
    setObjectName(anexa == Anexa::Anexa3 ? QStringLiteral("Raport_ASF_Anexa3") : QStringLiteral("Raport_ASF_Anexa4"));
    macheta::DefinesteDateGenerale(dsDateGenerale);
    ClientDataSet2.AddField("nr_crt", FieldKind::Integer)
        .AddField("Titular_Nume", FieldKind::Text, 128)
        .AddField("Titular_prenume", FieldKind::Text, 128)
        .AddField("Titular_CNP", FieldKind::Text, 13)
        .AddField("Adresa_Strada", FieldKind::Text, 128)
        .AddField("Adresa_Nr", FieldKind::Text, 12)
        .AddField("Adresa_Bloc", FieldKind::Text, 12)
        .AddField("Adresa_Scara", FieldKind::Text, 12)
        .AddField("Adresa_Etaj", FieldKind::Text, 12)
        .AddField("Adresa_Ap", FieldKind::Text, 12)
        .AddField("Adresa_Localitate", FieldKind::Text, 128)
        .AddField("Adresa_CodPostal", FieldKind::Text, 12)
        .AddField("NrCopii", FieldKind::Integer)
        .AddField("TipFamilie", FieldKind::Integer)
        .AddField("VenitNetPersoana", FieldKind::Text, 32)
        .AddField("NrCerere", FieldKind::Text, 32)
        .AddField("NrDispozitie", FieldKind::Text, 32)
        .AddField("CuantumLunarAlocatie", FieldKind::Text, 32)
        .AddField("PunDispozitie", FieldKind::Text, 2);
    // CuantumVechi and Incetat exist only for Anexa 4, which is why Genereaza sets them only in
    // its else branch.
    if (anexa == Anexa::Anexa3)
        ClientDataSet2.AddField("PunCerere", FieldKind::Text, 2);
    else
        ClientDataSet2.AddField("CuantumVechi", FieldKind::Text, 32).AddField("Incetat", FieldKind::Text, 2);
    // Both tables are registered empty. Genereaza refills these same members without registering
    // them again, so they must outlive Raport.
    Raport.AddTable(G_Raport_ASF, dsDateGenerale);
    Raport.AddTable(R_Raport_ASF, ClientDataSet2);
    const macheta::Anexa a = Macheta(anexa);
    Raport.title = a.titluDocument;
    Raport.pages.push_back(macheta::Pagina(a));
}

// Returns false without touching the report tables when no month is selected or when the lines
// cannot be populated. Otherwise the result is that of the output step.
bool TRaport_ASF::Genereaza(const QString &LocatieSalvare)
{
    const int criteriu = CriteriuOrdonare();
    const TLunaSiAn *luna = LunaSelectata();
    if (!luna)
        return false;
    const bool a3 = m_anexa == Anexa::Anexa3;
    // The files must be loaded before the lines, because linii.Populeaza takes them as its source
    // along with the month, year and sort criterion.
    URaport_ASF::TListaDosareCuElemente dosare(m_anexa);
    dosare.Populeaza();
    URaport_ASF::TRaport linii(m_anexa);
    if (!linii.Populeaza(luna->luna, luna->an, criteriu, dosare))
        return false;
    // The month text comes from the combo as displayed, while the line query above uses the
    // numeric month and year of the same selection.
    macheta::ScrieDateGenerale(dsDateGenerale, CitesteDateGenerale(a3 ? QStringLiteral("Anexa 3") : QStringLiteral("Anexa 4"),
                                                                   RzComboBox1->currentText(), FormaAdresa::FaraLocalitate));
    // The form can generate more than once, so the old rows are dropped first; nr also restarts,
    // and the first row is numbered 1.
    ClientDataSet2.Clear();
    int nr = 0;
    for (const URaport_ASF::TLinieRaport *l : linii.Lista) {
        ClientDataSet2.Append();
        ClientDataSet2.Set("nr_crt", ++nr);
        ClientDataSet2.Set("Titular_Nume", l->Titular_Nume);
        ClientDataSet2.Set("Titular_prenume", l->Titular_Prenume);
        ClientDataSet2.Set("Titular_CNP", l->Titular_CNP);
        ClientDataSet2.Set("Adresa_Strada", l->Adresa_Strada);
        ClientDataSet2.Set("Adresa_Nr", l->Adresa_Nr);
        ClientDataSet2.Set("Adresa_Bloc", l->Adresa_Bloc);
        ClientDataSet2.Set("Adresa_Scara", l->Adresa_Scara);
        ClientDataSet2.Set("Adresa_Etaj", l->Adresa_Etaj);
        ClientDataSet2.Set("Adresa_Ap", l->Adresa_ap);
        ClientDataSet2.Set("Adresa_Localitate", l->Adresa_Localitate);
        ClientDataSet2.Set("Adresa_CodPostal", l->Adresa_CodPostal);
        ClientDataSet2.Set("NrCopii", l->NrCopii);
        ClientDataSet2.Set("TipFamilie", l->TipFamilie);
        ClientDataSet2.Set("NrDispozitie", l->NrDispozitie);
        // From here the annexes differ: amounts are turned into text with two decimals, because
        // the fields that hold them are text fields.
        if (a3) {
            ClientDataSet2.Set("VenitNetPersoana", GrupConversiiNumerice::CurrToStr(l->VenitNetDePersoana, 2));
            ClientDataSet2.Set("NrCerere", l->NrCerere);
            ClientDataSet2.Set("CuantumLunarAlocatie", GrupConversiiNumerice::CurrToStr(l->CuantumLunarAlocatie, 2));
        } else {
            ClientDataSet2.Set("CuantumLunarAlocatie", GrupConversiiNumerice::CurrToStr(l->CuantumNou, 2));
            ClientDataSet2.Set("CuantumVechi", GrupConversiiNumerice::CurrToStr(l->CuantumVechi, 2));
            // The conditional applies to the whole "or". A line that is not marked Incetat but
            // goes from 70 to a new amount of 0 still shows DA, while one that goes from 70 to 50
            // is left blank.
            ClientDataSet2.Set("Incetat", l->Incetat || l->CuantumNou.IsZero() ? QStringLiteral("DA") : QString());
        }
    }
    return PrevizualizeazaSauScriePdf(Raport, LocatieSalvare, this);
}
