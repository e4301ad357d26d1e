/*
 * Prints the monthly list of Annex 14. The constructor defines the two tables, adds them to Raport
 * and builds the page from MachetaAnexa14 once. Each call of Genereaza then reads the selected
 * month's lines, refills the same tables and hands Raport to the preview or the PDF. The design
 * and the tables meet only through table and field names, so a renamed field has to change in
 * both.
 */
#include "TAnexa14.h"

#include "IesireRaport.h"
#include "MachetaAnexa.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"

using namespace report;

namespace {

// Used both in the design's expressions and when the table is added to the report, so the two
// names stay the same.
const QString R_Anexa14 = QStringLiteral("fClientDataSet2");

} // namespace

macheta::Anexa MachetaAnexa14()
{
    using macheta::Camp;
    const Qt::Alignment centru = Qt::AlignCenter, dreapta = Qt::AlignRight | Qt::AlignVCenter;
    macheta::Anexa a;
    a.titluDocument = QStringLiteral("Anexa 14");
    a.caseta = {QStringLiteral("Anexa 14"), QStringLiteral("la Normele metodologice")};
    a.titlu = QStringLiteral("BORDEROU");
    a.subtitluri = {QStringLiteral("dispozitii schimbare titular / modificare cuantum / suspendare drept / incetare drept"),
                    QStringLiteral("pentru ") + Camp("fDateGenerale", "LunaSiAn")};
    a.tabelRanduri = R_Anexa14;
    const QString T = QStringLiteral("Titular"), A = QStringLiteral("Adresa"), D = QStringLiteral("Documente transmise");
    // The widths add up to 277 mm, the whole of LatimePagina: 8 for the number, 66 for Titular, 98
    // for Adresa, 75 for the six ungrouped columns and 30 for the documents. A wider column needs
    // the same amount taken from others. Columns of one group must stay next to each other to
    // share a title. "Sector" and "Risc seismic" have no field and print as empty bordered cells.
    a.coloane = {
        {{}, "Nr. crt", 8, Camp(R_Anexa14, "nr_crt"), centru},
        {T, "Nume", 22, Camp(R_Anexa14, "Titular_Nume")},
        {T, "Prenume", 22, Camp(R_Anexa14, "Titular_prenume")},
        {T, "CNP", 22, Camp(R_Anexa14, "Titular_CNP"), centru},
        {A, "Strada", 22, Camp(R_Anexa14, "Adresa_Strada")},
        {A, "Nr.", 8, Camp(R_Anexa14, "Adresa_Nr"), centru},
        {A, "Bl.", 8, Camp(R_Anexa14, "Adresa_Bloc"), centru},
        {A, "Sc.", 7, Camp(R_Anexa14, "Adresa_Scara"), centru},
        {A, "Et.", 7, Camp(R_Anexa14, "Adresa_Etaj"), centru},
        {A, "Ap.", 7, Camp(R_Anexa14, "Adresa_Ap"), centru},
        {A, "Sector", 9, QString(), centru},
        {A, "Cod p.", 11, Camp(R_Anexa14, "Adresa_CodPostal"), centru},
        {A, "Localitate", 19, Camp(R_Anexa14, "Adresa_Localitate")},
        {{}, "Nr. membri", 10, Camp(R_Anexa14, "NrCopii"), centru},
        {{}, "Tip loc.", 9, Camp(R_Anexa14, "TipLocuinta"), centru},
        {{}, "Risc seismic", 10, QString(), centru},
        {{}, "Nr inreg. cerere", 16, Camp(R_Anexa14, "NrCerere"), centru},
        {{}, "Nr. dispozitie", 16, Camp(R_Anexa14, "NrDispozitie"), centru},
        {{}, "Cuantum lunar alocatie", 14, Camp(R_Anexa14, "CuantumLunarAlocatie"), dreapta},
        {D, "Dispozitie", 10, Camp(R_Anexa14, "PunDispozitie"), centru},
        {D, "Cerere", 10, Camp(R_Anexa14, "PunCerere"), centru},
        {D, "Fisa calc", 10, Camp(R_Anexa14, "PunFisaCalcul"), centru},
    };
    // The signature is 90 mm wide, so it runs from 170 to 260 mm, inside the page.
    a.semnaturi = {macheta::SemnaturaA3a(170)};
    a.legenda = {QStringLiteral("* Se va trece 1 pentru familiile cu 1 parinte si 2 pentru familiile cu 2 parinti"),
                 QStringLiteral("** Se bifeaza pe coloana documentul corespunzator atasat borderoului"),
                 QStringLiteral("!LEGENDA SI EXPLICATII:"),
                 QStringLiteral("Totul se completeaza cu cifre sau majuscule fara diacritice. O persoana poate sa apara "
                                "o singura data in lista lunara.")};
    return a;
}

TAnexa14::TAnexa14(QWidget *parent) : TFormaRaportLunar(parent, QStringLiteral("Anexa14 -> Borderou dispozitii modificare VMG"))
{
    setObjectName(QStringLiteral("Anexa14"));
    macheta::DefinesteDateGenerale(dsDateGenerale);
    macheta::DefinesteRanduriBorderouVMG(dsInformatii);
    Raport.AddTable("fDateGenerale", dsDateGenerale);
    Raport.AddTable(R_Anexa14, dsInformatii);
    const macheta::Anexa a = MachetaAnexa14();
    Raport.title = a.titluDocument;
    // The page can be built while the tables are still empty, and needs no rebuilding for another
    // month, because it holds expressions and not values.
    Raport.pages.push_back(macheta::Pagina(a));
}

// True comes only from the PDF branch: no month selected, a list that could not be filled and a
// finished preview all give false. A caller therefore cannot read false as a failure when
// LocatieSalvare is empty.
bool TAnexa14::Genereaza(const QString &LocatieSalvare)
{
    const TLunaSiAn *luna = LunaSelectata();
    if (!luna)
        return false;
    UAnexa14::TListaLiniiRaport linii;
    // Day 1 exists in each month, so it is a valid start for any selected one. When this answers
    // false nothing has been written yet, and both tables keep the rows of the previous run.
    if (!linii.Populeaza(UltimaZiDinLuna(TDateTime::EncodeDate(luna->an, luna->luna, 1))))
        return false;
    macheta::ScrieDateGenerale(dsDateGenerale,
                               CitesteDateGenerale(QStringLiteral("Anexa 14"), luna->LunaSiAn(), FormaAdresa::CuLocalitate));
    // Without this, a second run would add its rows after those of the first.
    dsInformatii.Clear();
    int nr = 0;
    for (const UAnexa14::TLinieRaport *l : linii.Lista) {
        dsInformatii.Append();
        // Counts from 1 in the order of linii.Lista, so the printed number follows that order.
        dsInformatii.Set("nr_crt", ++nr);
        dsInformatii.Set("Titular_Nume", l->Titular_Nume);
        dsInformatii.Set("Titular_prenume", l->Titular_Prenume);
        dsInformatii.Set("Titular_CNP", l->Titular_CNP);
        dsInformatii.Set("Adresa_Strada", l->Adresa_Strada);
        dsInformatii.Set("Adresa_Nr", l->Adresa_Nr);
        dsInformatii.Set("Adresa_Bloc", l->Adresa_Bloc);
        dsInformatii.Set("Adresa_Scara", l->Adresa_Scara);
        dsInformatii.Set("Adresa_Etaj", l->Adresa_Etaj);
        dsInformatii.Set("Adresa_Ap", l->Adresa_Ap);
        dsInformatii.Set("Adresa_Localitate", l->Adresa_Localitate);
        dsInformatii.Set("Adresa_CodPostal", l->Adresa_CodPostal);
        // This field carries the number of members here and prints under "Nr. membri"; the field
        // set is shared with another annex.
        dsInformatii.Set("NrCopii", l->NrMembri);
        dsInformatii.Set("VenitNetPersoana", QStringLiteral("de revenit"));
        dsInformatii.Set("NrCerere", l->NrCerere);
        dsInformatii.Set("NrDispozitie", l->NrDispozitie);
        // The field is text, so the amount is turned into its printed form here, with 2 passed as
        // the number of decimals.
        dsInformatii.Set("CuantumLunarAlocatie", GrupConversiiNumerice::CurrToStr(l->CuantumAjutorNOU, 2));
        // The three document columns get the same fixed mark on each row, whatever the line holds;
        // its two letters match the 2 given for these fields in DefinesteRanduriBorderouVMG.
        dsInformatii.Set("PunDispozitie", "DA");
        dsInformatii.Set("PunCerere", "DA");
        dsInformatii.Set("PunFisaCalcul", "DA");
        dsInformatii.Set("TipLocuinta", l->TipLocuinta);
    }
    return PrevizualizeazaSauScriePdf(Raport, LocatieSalvare, this);
}
