#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace report {
class DataTable;
class Report;
} // namespace report
namespace UAsistentaInput {
class TBKCerere_BK;
struct DatePersoanaBK;
} // namespace UAsistentaInput
namespace UStructuriDate {
struct TCERERI_DOSAR;
}
struct TabeleCerere;

// Filling an application form's tables and boxes from a frozen copy; drawing is the designs' business.
namespace umplerecerere {

using UAsistentaInput::TBKCerere_BK;

// One of the person's case files, as the benefits-in-payment boxes read it. AlCererii: the case file
// the printed application opened, which was not in payment when the application was filed.
struct DosarPersoana
{
    int TipDosar;
    bool InPlata;
    bool AlCererii = false;
};

// The header row (appended here) and the applicant and partner boxes. Dosare: the person's case
// files, for the Are flags (the application's own case file never ticks one); TipDosar: the
// window's kind, named by the error.
void Antet(TabeleCerere &t, report::Report &r, const TBKCerere_BK &bk, const QString &TipDosar,
           const std::vector<DosarPersoana> &Dosare);
void Copii(report::DataTable &t, const TBKCerere_BK &bk);
// The code groups of a child row (kinship, school, disability, other assistance).
void BifeazaCopil(report::DataTable &t, int GradRudenie, int TipScoala, const QString &GradDizabilitate, int AltaAsistenta);
// One row of the other adults, already appended.
void AltaPersoana(report::DataTable &t, const UAsistentaInput::DatePersoanaBK &p);
void AltePersoane(report::DataTable &t, const TBKCerere_BK &bk);
// The dwelling fields, then the heating boxes (`Incalzire`, between them as the form fills them), then the goods.
void Locuinta(report::DataTable &t, const TBKCerere_BK &bk, bool AsigurareNuImplicit = true,
              const std::function<void()> &Incalzire = {});
void Folosinta(report::DataTable &t, const TBKCerere_BK &bk);
// TotaluriVMG2016: the minimum-income totals; FaraAlocatii: lines 71 to 73 left empty.
void Venituri(report::DataTable &t, const TBKCerere_BK &bk, bool TotaluriVMG2016, bool FaraAlocatii = false);
void Ultima(report::DataTable &t, const TBKCerere_BK &bk);

// The heating boxes and the four AreSiVrea variables: from the heating regime, or for the energy
// supplement from the asked supplements and their suppliers.
void CasuteIncalzire(report::Report &r, const TBKCerere_BK &bk, bool SuplimentEnergie);
// The two texts at the applicant's signature.
void Semnatura(report::Report &r, bool NumeInClar, const QString &Nume, const QString &Data);

// The printout for changes: header, F_Client and the persons entering and leaving.
void Suplimentar(TabeleCerere &t, report::Report &r, const TBKCerere_BK &bk, const UStructuriDate::TCERERI_DOSAR *cerere);

// True when the applicant has no partner on the form (codes "1" and "3").
bool FaraPartener(const QString &D_TITULARUL_ESTE_SINGUR);

} // namespace umplerecerere
