/*
 * Puts refused deletes and broken references into words for the clerk, using static tables keyed
 * by constraint and table names. CeFolosesteRandul names what still uses a row that cannot be
 * deleted, and CeADisparut names the row that vanished while another one referred to it. The
 * latter is handed to the database layer during static initialization, so the layer can call it
 * from the start. PersoanaExista asks the database directly whether a person's row is still there,
 * and MesajPersoanaStearsa supplies the sentence for when it is not.
 */
#include "CeFolosesteRandul.h"

#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

namespace UStructuriDate {

namespace {

// Pairs a database name with the words shown for it. Text starts in lower case and has no full
// stop, because it is a part of a sentence and not a whole one.
struct Folosire
{
    const char *Nume;   // a foreign key's name, or a table's
    const char *Text;
};

// the keys that refuse a delete (the others cascade), by what the clerk deletes: streets, localities,
// postal codes, persons, activities, clerks, users
const Folosire Chei[] = {
    {"FK_CODURI_POSTALE_2", "codurile postale ale strazii"},
    {"FK_PERSOANE_1", "persoanele care locuiesc pe strada"},
    {"FK_PERSOANE_2", "persoanele care au acest cod postal"},
    {"FK_PERSOANE_3", "persoanele care locuiesc in localitate"},
    {"FK_STRAZI_2", "strazile localitatii"},
    {"FK_ISTORIC_ORE_MUNCITE_2", "istoricul orelor de munca al persoanei"},
    {"FK_ISTORIC_ORE_MUNCITE_3", "istoricul orelor de munca in care apare activitatea"},
    {"FK_L416_AJ_INMORMANTARE_MARTOR_", "dosarele de ajutor de inmormantare ale persoanei"},
    {"FK_L416_VMG_MARTOR_1", "dosarele de venit minim garantat legate de dosarul de ajutor de incalzire"},
    {"FK_L416_VMG_FISE_1", "fisele de venit minim garantat legate de fisa de ajutor de incalzire"},
    {"FK_ANCHETE_ASOCIATE_2", "anchetele sociale asociate dosarului"},
    {"FK_ANCHETE_ASOCIATE_3", "anchetele sociale asociate dosarului"},
    {"FK_PERSOANE_IN_INTRETINERE_2", "persoanele in intretinere din judet"},
    {"FK_SEMNATURI_PE_RAPOARTE_2", "semnaturile de pe rapoarte"},
    {"FK_SEMNATURI_PE_RAPOARTE_3", "semnaturile de pe rapoarte"},
    {"FK_SEMNATURI_PE_RAPOARTE_4", "semnaturile de pe rapoarte"},
    {"FK_DREPTURI_ACCES_2", "drepturile de acces ale utilizatorului"},
    {"FK_DREPTURI_ACCES_3", "drepturile de acces ale sectiunii"},
    {"FK_SECTIUNI_ACCESE_2", "sectiunile cuprinse in aceasta sectiune"},
};

// a key added later, not named above: the table that refers
const Folosire Tabele[] = {
    {"CODURI_POSTALE", "codurile postale"},
    {"STRAZI", "strazile"},
    {"PERSOANE", "persoanele"},
    {"ISTORIC_ORE_MUNCITE", "istoricul orelor de munca"},
    {"SEMNATURI_PE_RAPOARTE", "semnaturile de pe rapoarte"},
    {"DREPTURI_ACCES", "drepturile de acces"},
};

// Taking the array by reference lets the compiler supply its length N, so a new entry needs no
// count changed. Case is ignored, the first match wins, and nullptr sends CeFolosesteRandul to its
// next source.
template <size_t N>
const char *cauta(const Folosire (&t)[N], const QString &nume)
{
    for (const Folosire &f : t)
        if (nume.compare(QLatin1String(f.Nume), Qt::CaseInsensitive) == 0)
            return f.Text;
    return nullptr;
}

// Links a key to the table it points at, not to the one that holds it: FK_STRAZI_2, a key of the
// streets, leads to LOCALITATI. This is how the vanished side is found when only the key's name is
// known.
struct CheieReferinta
{
    const char *Cheie;
    const char *Tabela;   // the table the key refers to
};

// every foreign key of the schema, with the table it refers to
const CheieReferinta CheiCatreTabele[] = {
    {"FK_ADEVERINTE_FINANTE_1", "PERSOANE"}, {"FK_ADEVERINTE_FINANTE_2", "COMPONENTA_PERSOANE"},
    {"FK_ADEVERINTE_FORTELE_DE_MUNCA2", "COMPONENTA_PERSOANE"}, {"FK_ADEVERINTE_FORTELE_DE_MUNCA_", "PERSOANE"},
    {"FK_AJUTOR_INCALZIRE_FISE_2", "AJUTOR_INCALZIRE_MARTOR"}, {"FK_AJUTOR_INCALZIRE_MARTOR_2", "PERSOANE"},
    {"FK_ALOCATIE_COMPL_FISE_1", "ALOCATIE_COMPL_MARTOR"}, {"FK_ALOCATIE_COMPL_MARTOR_2", "PERSOANE"},
    {"FK_ALOCATIE_MONOPARENT_FISE_2", "ALOCATIE_MONOPARENT_MARTOR"}, {"FK_ALOCATIE_MONOPARENT_MARTOR_2", "PERSOANE"},
    {"FK_ANCHETE_ASOCIATE_1", "ANCHETE_SOCIALE_DOSAR"}, {"FK_ANCHETE_ASOCIATE_2", "DOSARE"},
    {"FK_ANCHETE_ASOCIATE_3", "DOSARE"}, {"FK_ANCHETE_SOCIALE_DOSAR_1", "PERSOANE"},
    {"FK_ANCHETE_SOCIALE_DOSAR_2", "DOSARE"}, {"FK_ANGAJARI_1", "COMPONENTA_PERSOANE"}, {"FK_ANGAJARI_2", "PERSOANE"},
    {"FK_BK_ADEVERINTE_FINANTE_1", "PERSOANE"}, {"FK_BK_ADEVERINTE_FORTELE_DE_MUN", "PERSOANE"},
    {"FK_BK_ANCHETA_1", "ANCHETE_SOCIALE_DOSAR"}, {"FK_BK_ANCHETA_COPII_1", "BK_ANCHETA"},
    {"FK_BK_ANCHETA_PERSOANE_INTR_1", "BK_ANCHETA"}, {"FK_BK_CERERE_1", "CERERI_DOSAR"},
    {"FK_BK_CERERE_COPII_1", "BK_CERERE"}, {"FK_BK_CERERE_PERSOANE_INTR_1", "BK_CERERE"},
    {"FK_BK_COPIII_SOLICITANTULUI_1", "PERSOANE"}, {"FK_BK_PERSOANELE_CARE_MUNCESC_1", "PERSOANE"},
    {"FK_BK_PERSOANE_1", "PERSOANE"}, {"FK_BK_PERSOANE_D_1", "PERSOANE"}, {"FK_BK_PERSOANE_F_1", "PERSOANE"},
    {"FK_BK_PERSOANE_G_1", "PERSOANE"}, {"FK_BK_PERSOANE_H10_1", "PERSOANE"}, {"FK_BK_PERSOANE_H11_1", "PERSOANE"},
    {"FK_BK_PERSOANE_H12_1", "PERSOANE"}, {"FK_BK_PERSOANE_H13_1", "PERSOANE"}, {"FK_BK_PERSOANE_H14_1", "PERSOANE"},
    {"FK_BK_PERSOANE_H15_1", "PERSOANE"}, {"FK_BK_PERSOANE_H16_1", "PERSOANE"}, {"FK_BK_PERSOANE_H17_1", "PERSOANE"},
    {"FK_BK_PERSOANE_H1_1", "PERSOANE"}, {"FK_BK_PERSOANE_H2_1", "PERSOANE"}, {"FK_BK_PERSOANE_H3_1", "PERSOANE"},
    {"FK_BK_PERSOANE_H4_1", "PERSOANE"}, {"FK_BK_PERSOANE_H5_1", "PERSOANE"}, {"FK_BK_PERSOANE_H6_1", "PERSOANE"},
    {"FK_BK_PERSOANE_H7_1", "PERSOANE"}, {"FK_BK_PERSOANE_H8_1", "PERSOANE"}, {"FK_BK_PERSOANE_H9_1", "PERSOANE"},
    {"FK_BK_PERSOANE_H_1", "PERSOANE"}, {"FK_BK_PERSOANE_IN_INTRETINERE_1", "PERSOANE"},
    {"FK_CERERI_DOSAR_1", "DOSARE"}, {"FK_CERERI_DOSAR_LINK_1", "CERERI_DOSAR"},
    {"FK_CERERI_DOSAR_LINK_3", "ALOCATIE_COMPL_MARTOR"}, {"FK_CERERI_DOSAR_LINK_4", "ALOCATIE_MONOPARENT_MARTOR"},
    {"FK_CERERI_DOSAR_LINK_6", "L416_AJ_INMORMANTARE_MARTOR"},
    {"FK_CERERI_DOSAR_LINK_7", "L416_AJUTOR_URGENTA_MARTOR"}, {"FK_CERERI_DOSAR_LINK_8", "L416_VMG_MARTOR"},
    {"FK_CERERI_DOSAR_LINK_9", "SUPLIMENTPRESCOLAR_MARTOR"},
    {"FK_CFG_AJUTOR_INCALZIRE_LINII_1", "CFG_AJUTOR_INCALZIRE"}, {"FK_CODURI_POSTALE_2", "STRAZI"},
    {"FK_COMPONENTA_PERSOANE_1", "PERSOANE"}, {"FK_COMPONENTA_PERSOANE_2", "PERSOANE_IN_INTRETINERE"},
    {"FK_COMPONENTA_PERSOANE_3", "COPIII_SOLICITANTULUI"}, {"FK_COPIII_SOLICITANTULUI_1", "LOCALITATI"},
    {"FK_COPIII_SOLICITANTULUI_2", "PERSOANE"}, {"FK_DEBITE_1", "LISTA_FISE_CALCUL_DOSAR"},
    {"FK_DEBITE_2", "PERSOANE"}, {"FK_DISPOZITIA_PRIMARULUI_1", "DOSARE"},
    {"FK_DISPOZITIA_PRIMARULUI_2", "LISTA_FISE_CALCUL_DOSAR"},
    {"FK_DISPOZITIA_PRIMARULUI_IST1", "DISPOZITIA_PRIMARULUI"},
    {"FK_DISPOZITIA_PRIMARULUI_IST2", "LISTA_FISE_CALCUL_DOSAR"}, {"FK_DOCUMENTE_SCANATE_1", "PERSOANE"},
    {"FK_DOCUMENTE_SCANATE_2", "CERERI_DOSAR"}, {"FK_DOCUMENTE_SCANATE_3", "ANCHETE_SOCIALE_DOSAR"},
    {"FK_DOCUMENTE_SCANATE_4", "LISTA_FISE_CALCUL_DOSAR"}, {"FK_DOCUMENTE_SCANATE_5", "ADEVERINTE_FINANTE"},
    {"FK_DOCUMENTE_SCANATE_6", "ADEVERINTE_FORTELE_DE_MUNCA"}, {"FK_DOSARE_1", "PERSOANE"},
    {"FK_DREPTURI_ACCES_2", "UTILIZATORI"}, {"FK_DREPTURI_ACCES_3", "SECTIUNI_ACCESE"},
    {"FK_INDEMN_PERS_HAND_MARTOR_1", "PERSOANE"}, {"FK_ISTORIC_ADEVERINTE_VENIT_2", "PERSOANE"},
    {"FK_ISTORIC_ORE_MUNCITE_2", "PERSOANE"}, {"FK_ISTORIC_ORE_MUNCITE_3", "ACTIVITATI_PRESTATE"},
    {"FK_L416_AJUTOR_URGENTA_FISE_2", "L416_AJUTOR_URGENTA_MARTOR"}, {"FK_L416_AJUTOR_URGENTA_MARTOR_2", "PERSOANE"},
    {"FK_L416_AJ_INMORMANTARE_FISE_2", "L416_AJ_INMORMANTARE_MARTOR"},
    {"FK_L416_AJ_INMORMANTARE_MARTOR_", "PERSOANE"}, {"FK_L416_VMG_FISE_1", "AJUTOR_INCALZIRE_FISE"},
    {"FK_L416_VMG_FISE_2", "L416_VMG_MARTOR"}, {"FK_L416_VMG_MARTOR_1", "AJUTOR_INCALZIRE_MARTOR"},
    {"FK_L416_VMG_MARTOR_2", "PERSOANE"}, {"FK_LISTA_FISE_CALCUL_DOSAR_1", "LISTA_FISE_CALCUL_DOSAR"},
    {"FK_LISTA_FISE_CALCUL_DOSAR_2", "DOSARE"}, {"FK_LISTA_FISE_CALCUL_DOSAR_3", "CERERI_DOSAR"},
    {"FK_MACROU_ORAR_POZITII_1", "MACROU_ORAR"}, {"FK_MACROU_ORAR_POZITII_2", "ACTIVITATI_PRESTATE"},
    {"FK_MACROU_ORAR_POZITII_3", "COMPONENTA_PERSOANE"}, {"FK_ORAR_ZILNIC_POZITII_1", "ORAR_ZILNIC"},
    {"FK_ORAR_ZILNIC_POZITII_11", "COMPONENTA_PERSOANE"}, {"FK_ORAR_ZILNIC_POZITII_2", "PERSOANE"},
    {"FK_ORAR_ZILNIC_POZITII_3", "ACTIVITATI_PRESTATE"}, {"FK_ORE_MUNCITE_1", "PERSOANE"},
    {"FK_ORE_MUNCITE_2", "COMPONENTA_PERSOANE"}, {"FK_ORE_MUNCITE_3", "LISTA_FISE_CALCUL_DOSAR"},
    {"FK_PERSOANELE_CARE_MUNCESC_2", "PERSOANE"}, {"FK_PERSOANELE_CARE_MUNCESC_3", "COPIII_SOLICITANTULUI"},
    {"FK_PERSOANE_1", "STRAZI"}, {"FK_PERSOANE_2", "CODURI_POSTALE"}, {"FK_PERSOANE_3", "LOCALITATI"},
    {"FK_PERSOANE_B_1", "PERSOANE"}, {"FK_PERSOANE_C_1", "PERSOANE"}, {"FK_PERSOANE_D_1", "PERSOANE"},
    {"FK_PERSOANE_F_1", "PERSOANE"}, {"FK_PERSOANE_G_1", "PERSOANE"}, {"FK_PERSOANE_H10_1", "PERSOANE"},
    {"FK_PERSOANE_H11_1", "PERSOANE"}, {"FK_PERSOANE_H12_1", "PERSOANE"}, {"FK_PERSOANE_H13_1", "PERSOANE"},
    {"FK_PERSOANE_H14_1", "PERSOANE"}, {"FK_PERSOANE_H15_1", "PERSOANE"}, {"FK_PERSOANE_H16_1", "PERSOANE"},
    {"FK_PERSOANE_H17_1", "PERSOANE"}, {"FK_PERSOANE_H1_1", "PERSOANE"}, {"FK_PERSOANE_H2_1", "PERSOANE"},
    {"FK_PERSOANE_H3_1", "PERSOANE"}, {"FK_PERSOANE_H4_1", "PERSOANE"}, {"FK_PERSOANE_H5_1", "PERSOANE"},
    {"FK_PERSOANE_H6_1", "PERSOANE"}, {"FK_PERSOANE_H7_1", "PERSOANE"}, {"FK_PERSOANE_H8_1", "PERSOANE"},
    {"FK_PERSOANE_H9_1", "PERSOANE"}, {"FK_PERSOANE_H_2", "PERSOANE"}, {"FK_PERSOANE_IN_INTRETINERE_1", "PERSOANE"},
    {"FK_PERSOANE_IN_INTRETINERE_2", "JUDETE"}, {"FK_PLATI_1", "DEBITE"}, {"FK_PLATI_2", "PERSOANE"},
    {"FK_POZE_DETALII_1", "POZE_HEADER"}, {"FK_PREZENTE_GRADINITA_1", "COPIII_SOLICITANTULUI"},
    {"FK_REFUZ_CURS_1", "COMPONENTA_PERSOANE"}, {"FK_REFUZ_CURS_2", "PERSOANE"},
    {"FK_REFUZ_LOC_DE_MUNCA_1", "COMPONENTA_PERSOANE"}, {"FK_REFUZ_LOC_DE_MUNCA_2", "PERSOANE"},
    {"FK_SECTIUNI_ACCESE_2", "SECTIUNI_ACCESE"}, {"FK_SEMNATURI_PE_RAPOARTE_2", "LISTA_FUNCTIONARI"},
    {"FK_SEMNATURI_PE_RAPOARTE_3", "LISTA_FUNCTIONARI"}, {"FK_SEMNATURI_PE_RAPOARTE_4", "LISTA_FUNCTIONARI"},
    {"FK_SITUATIE_LUNARA_1", "DISPOZITIA_PRIMARULUI"}, {"FK_SITUATIE_LUNARA_2", "DOSARE"},
    {"FK_STRAZI_2", "LOCALITATI"}, {"FK_SUPLIMENTPRESCOLAR_FISE_1", "SUPLIMENTPRESCOLAR_MARTOR"},
    {"FK_SUPLIMENTPRESCOLAR_MARTOR_1", "PERSOANE"},
};

// The text includes the verb because the Romanian participle follows the gender of the subject:
// Dosarul a fost sters, but Cererea a fost stearsa.
struct TextDisparut
{
    const char *Tabela;
    const char *Text;   // what vanished, as the sentence's subject
};

// Tables ending in _MARTOR are left out, since CeADisparut answers for them by that ending. The
// arrays hold only literals, so they are ready before the registration at program start runs.
const TextDisparut TexteDisparute[] = {
    {"PERSOANE", "Persoana a fost stearsa"},
    {"COMPONENTA_PERSOANE", "Membrul familiei a fost sters"},
    {"COPIII_SOLICITANTULUI", "Copilul a fost sters"},
    {"PERSOANE_IN_INTRETINERE", "Persoana in intretinere a fost stearsa"},
    {"DOSARE", "Dosarul a fost sters"},
    {"LISTA_FISE_CALCUL_DOSAR", "Fisa de calcul a fost stearsa"},
    {"AJUTOR_INCALZIRE_FISE", "Fisa de calcul a fost stearsa"},
    {"CERERI_DOSAR", "Cererea a fost stearsa"},
    {"BK_CERERE", "Cererea a fost stearsa"},
    {"ANCHETE_SOCIALE_DOSAR", "Ancheta sociala a fost stearsa"},
    {"BK_ANCHETA", "Ancheta sociala a fost stearsa"},
    {"DISPOZITIA_PRIMARULUI", "Dispozitia a fost stearsa"},
    {"ACTIVITATI_PRESTATE", "Activitatea a fost stearsa"},
    {"STRAZI", "Strada a fost stearsa"},
    {"LOCALITATI", "Localitatea a fost stearsa"},
    {"JUDETE", "Judetul a fost sters"},
    {"CODURI_POSTALE", "Codul postal a fost sters"},
    {"LISTA_FUNCTIONARI", "Functionarul a fost sters"},
    {"UTILIZATORI", "Utilizatorul a fost sters"},
    {"SECTIUNI_ACCESE", "Sectiunea de acces a fost stearsa"},
    {"ADEVERINTE_FINANTE", "Adeverinta a fost stearsa"},
    {"ADEVERINTE_FORTELE_DE_MUNCA", "Adeverinta a fost stearsa"},
    {"DEBITE", "Debitul a fost sters"},
    {"ORAR_ZILNIC", "Orarul a fost sters"},
    {"MACROU_ORAR", "Orarul a fost sters"},
    {"POZE_HEADER", "Imaginea a fost stearsa"},
    {"CFG_AJUTOR_INCALZIRE", "Configurarea ajutorului de incalzire a fost stearsa"},
};

// a case file's own rows name its holder by ID_PERSOANA: the person gone is the holder
bool RandDeDosar(const QString &tabela)
{
    // The comparisons below heed case and their literals are in capitals, so the name is raised
    // first.
    const QString t = tabela.toUpper();
    // DOSARE and L416_VMG_MARTOR count as rows of a case file, while ORE_MUNCITE does not, though
    // it too has a key to PERSOANE.
    return t == u"DOSARE" || t == u"CERERI_DOSAR" || t == u"ANCHETE_SOCIALE_DOSAR" || t == u"LISTA_FISE_CALCUL_DOSAR" ||
           t.endsWith(QLatin1String("_MARTOR"));
}

// The whole key name is compared, so an entry has to be spelled as in the database down to a final
// underscore, as in FK_ADEVERINTE_FORTELE_DE_MUNCA_. Only upper and lower case may differ.
QString TabelaReferita(const QString &constrangere)
{
    for (const CheieReferinta &r : CheiCatreTabele)
        if (constrangere.compare(QLatin1String(r.Cheie), Qt::CaseInsensitive) == 0)
            return QLatin1String(r.Tabela);
    // Empty stands for a key not in the list, and CeADisparut passes it on as its own empty
    // answer.
    return QString();
}

// the layer's errors speak of a vanished row in these words from the start, before any window opens
[[maybe_unused]] const bool TextDisparutInregistrat = (db::SetTextReferintaDisparuta(&CeADisparut), true);

} // namespace

// Goes from the key to the table it refers to and from there to a sentence; tabela only matters
// when a person is gone. The signature has to suit db::SetTextReferintaDisparuta, which is given
// this function's address. An empty result means there are no words for the key.
QString CeADisparut(const QString &constrangere, const QString &tabela)
{
    const QString referita = TabelaReferita(constrangere);
    if (referita.isEmpty())
        return QString();
    const QString coada = QStringLiteral(" intre timp de pe alt calculator. Nu s-a salvat nimic.");
    // The ending covers a whole family of case files, AJUTOR_INCALZIRE_MARTOR and L416_VMG_MARTOR
    // among them, so a new one needs no entry in TexteDisparute.
    if (referita.endsWith(QLatin1String("_MARTOR")))
        return QStringLiteral("Dosarul a fost sters") + coada;
    // Has to come before the loop, where PERSOANE would already give the general sentence.
    // FK_DOSARE_1 on DOSARE speaks of the holder, while FK_ORE_MUNCITE_1 on ORE_MUNCITE falls
    // through to Persoana a fost stearsa.
    if (referita == u"PERSOANE" && RandDeDosar(tabela))
        return QStringLiteral("Persoana titulara a dosarului a fost stearsa") + coada;
    for (const TextDisparut &d : TexteDisparute)
        if (referita == QLatin1String(d.Tabela))
            return QLatin1String(d.Text) + coada;
    // Reached when the table has neither the _MARTOR ending nor an entry in TexteDisparute. Each
    // table named in CheiCatreTabele has one or the other, so a key added there for a new table
    // needs its text as well.
    return QString();
}

// Tries the sources from the most exact to the most general. FK_PERSOANE_1 gives persoanele care
// locuiesc pe strada, an unlisted key on PERSOANE gives just persoanele, and a table not listed
// here is left to the database layer.
QString CeFolosesteRandul(const QString &constrangere, const QString &tabela)
{
    // The key goes first because one table can block a delete for different reasons: PERSOANE
    // refers to streets, postal codes and localities by three separate keys.
    if (const char *t = cauta(Chei, constrangere))
        return QString::fromUtf8(t);
    if (const char *t = cauta(Tabele, tabela))
        return QString::fromUtf8(t);
    return db::FolosireDupaTabela(tabela);
}

// Reads in a transaction of its own, begun at the call, so it sees what others have committed by
// now, which an older snapshot might not show. GlobalTR must be set and its database open. The
// answer holds only for this moment, as the person may still be deleted before a later save.
bool PersoanaExista(int id_persoana)
{
    db::Transaction citire(*GlobalTR->Db());
    db::RollbackGuard g(citire);
    citire.StartTransaction();
    db::Query q(*GlobalTR->Db(), citire);
    // Only the presence of a row matters, so a constant is selected, and Eof right after Open
    // means there is no such person.
    q.SetSQL(QStringLiteral("select 1 from persoane where id_persoana = :id"));
    q.ParamByName(QStringLiteral("id")).SetAsInteger(id_persoana);
    q.Open();
    const bool exista = !q.Eof();
    q.Close();
    citire.Commit();
    return exista;
}

// Has the same wording that CeADisparut builds for a missing person outside the case files, so the
// two need changing together if the clerk is to read one sentence for one event.
QString MesajPersoanaStearsa()
{
    return QStringLiteral("Persoana a fost stearsa intre timp de pe alt calculator. Nu s-a salvat nimic.");
}

} // namespace UStructuriDate
