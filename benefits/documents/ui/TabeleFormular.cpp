/*
 * Registers the shared form tables with a report and supplies the helpers that define their fields
 * and fill rows both forms print alike. Fields come first, through AdaugaCampuri and
 * AdaugaCampuriLocuinte; rows are then appended and set by field name, and LeagaDe hands the
 * tables over under the designs' dataset names. AdaugaCopil opens its own row, while
 * AdresaAltaPersoana writes on the row its caller has just appended.
 */
#include "TabeleFormular.h"

#include "benefits/documents/TexteFormular.h"
#include "casemodel/snapshots/CititorCerereModificare.h"
#include "casemodel/snapshots/ListeBK.h"
#include "platform/report/Layout.h"

void TabeleFormular::LeagaDe(report::Report &Raport) const
{
    // The strings are the link to the designs and differ from the member names: F_G_Folosinta goes
    // out as fG_Folosinta.
    Raport.AddTable(QStringLiteral("fDateleRaportului"), ClientDataSet1);
    Raport.AddTable(QStringLiteral("fCopii"), Copii);
    Raport.AddTable(QStringLiteral("fListaAltePersoaneMajore"), ListaAltePersoaneMajore);
    Raport.AddTable(QStringLiteral("fF_Client"), F_Client);
    Raport.AddTable(QStringLiteral("fG_Folosinta"), F_G_Folosinta);
    Raport.AddTable(QStringLiteral("fH_Venituri"), H_Venituri);
    Raport.AddTable(QStringLiteral("fI_Ultima"), I_Ultima);
}

void TabeleFormular::Goleste()
{
    // Just the shared tables are listed, so one that a derived form adds has to be cleared by that
    // form.
    for (report::DataTable *t : {&ClientDataSet1, &Copii, &ListaAltePersoaneMajore, &F_Client, &F_G_Folosinta, &H_Venituri,
                                 &I_Ultima})
        t->Clear();
}

void AdaugaCopil(report::DataTable &t, const UAsistentaInput::TCopilCerere_BK &c, bool actCuCN)
{
    // The new row becomes the current one, so the caller can go on setting its own fields after
    // this returns.
    t.Append();
    t.Set(QStringLiteral("Nume"), c.NUME);
    t.Set(QStringLiteral("Prenume"), c.PRENUME);
    t.Set(QStringLiteral("Varsta"), c.VARSTA);
    t.Set(QStringLiteral("CNP"), c.CNP);
    t.Set(QStringLiteral("Scoala"), c.SCOALA);
    t.Set(QStringLiteral("clasa"), c.CLASA);
    t.Set(QStringLiteral("RealizeazaVenituriDinMunca"), c.REALIZEAZA_VENITURI_DIN_MUNCA);
    t.Set(QStringLiteral("BeneficiazaDeAjutorDinTara"), c.TARA_ALTA_ASISTENTA);
    t.Set(QStringLiteral("TipActIdentitate"), TipActIdentitate(c.TIP_ACT_IDENTITATE, actCuCN));
    t.Set(QStringLiteral("ActIdentitateSerie"), c.SERIE_ACT_IDENTITATE);
    t.Set(QStringLiteral("ActIdentitateNr"), c.NR_ACT_IDENTITATE);
    t.Set(QStringLiteral("LocalitateScoala"), c.LOCALITATE_SCOALA);
}

// Appends nothing: calling it before Append would write on the previous adult's row or on none.
void AdresaAltaPersoana(report::DataTable &t, const UAsistentaInput::DatePersoanaBK &p)
{
    t.Set(QStringLiteral("SeriePasaport"), p.SERIE_PASAPORT);
    t.Set(QStringLiteral("NrPasaport"), p.NR_PASAPORT);
    t.Set(QStringLiteral("Localitate"), p.LOCALITATE);
    t.Set(QStringLiteral("Strada"), p.STRADA);
    t.Set(QStringLiteral("Nr"), p.NR);
    t.Set(QStringLiteral("CodPostal"), p.COD_POSTAL);
    t.Set(QStringLiteral("Bloc"), p.BLOC);
    t.Set(QStringLiteral("Scara"), p.SC);
    t.Set(QStringLiteral("Etaj"), p.ETAJ);
    t.Set(QStringLiteral("Ap"), p.AP);
    t.Set(QStringLiteral("OficiuPostal"), p.OFICIU_POSTAL);
    t.Set(QStringLiteral("Telefon"), p.TELEFON);
    t.Set(QStringLiteral("ResedintaAfara"), p.RESEDINTA_IN_AFARA_TARII);
    t.Set(QStringLiteral("TipAltaTara"), p.TIP_ALTA_TARA);
    t.Set(QStringLiteral("ResedintaAfara_AltaTara"), p.ALTA_TARA);
    t.Set(QStringLiteral("ResedintaAfara_Localitate"), p.ALTA_LOCALITATE);
}

void AdaugaCampuriLocuinte(report::DataTable &t)
{
    using report::FieldKind;
    for (const char *k : {"CasaCuCurte", "CasaFaraCurte", "ApartamentLaBloc", "LocuintaSociala", "LocuintaDeServiciu",
                          "LocuintaDeNecesitate"}) {
        // CasaFaraCurte, for example, yields CasaFaraCurte, CasaFaraCurteCamere and
        // CasaFaraCurteSuprafata.
        const QString n = QString::fromLatin1(k);
        t.AddField(n, FieldKind::Integer);
        // the design's own spelling of the first room count
        t.AddField(n == u"CasaCuCurte" ? QStringLiteral("VasaCuCurteCamere") : n + QStringLiteral("Camere"),
                   FieldKind::Integer);
        t.AddField(n + QStringLiteral("Suprafata"), FieldKind::Money);
    }
}

void AdaugaCampuri(report::DataTable &t, report::FieldKind k, const char *nume, int latime)
{
    // Repeated blanks make no empty field names. The width counts for Text alone: "Nume Prenume"
    // as Text gives two fields of 64 by default, as Integer two of width 0.
    for (const QString &n : QString::fromLatin1(nume).split(u' ', Qt::SkipEmptyParts))
        t.AddField(n, k, k == report::FieldKind::Text ? latime : 0);
}
