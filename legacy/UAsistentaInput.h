#pragma once

#include "legacy/UAsistentaInput_SectiuniA.h"
#include "legacy/UAsistentaInput_SectiuniDFG.h"
#include "legacy/UAsistentaInput_TE1.h"
#include "legacy/UAsistentaInput_TH.h"

// The root of the section pages: one object per section of the application form,
// loaded, checked and saved in the form's order through the queries the caller lends.
namespace UAsistentaInput {

class TInfoDosar
{
public:
    // carried for the caller; no operation of the model uses them
    int id_dosar = 0;
    int id_fisa = 0;
    int tip_fisa = 0;
    // 0 in a new form; the id section A1 returns once saved
    int id_persoana = 0;
    int nr_persoane_calculate = 0;

    std::unique_ptr<TA1> _A1;
    std::unique_ptr<TA2> A2;
    std::unique_ptr<TA3> A3;
    std::unique_ptr<TA4> A4;
    std::unique_ptr<TA5> A5;
    std::unique_ptr<TA6> A6;
    std::unique_ptr<TInCalitateDeReprezentantAl> InCalitateDeReprezentantAl;
    std::unique_ptr<TD> D;
    std::unique_ptr<UAsistentaInput_TE1::TE1> E1;
    std::unique_ptr<TF> F;
    std::unique_ptr<TG> G;
    std::unique_ptr<UAsistentaInput_TH::TH> H;
    std::unique_ptr<TI> I;

    // Every section reads through Q; E1 also takes Q2. Q3 to Q5 are not used.
    void InitializeazaPaginaExistenta(int id_persoana, db::Query &Q, db::Query &Q2, db::Query &Q3, db::Query &Q4,
                                      db::Query &Q5);
    void InitializeazaPaginaNoua();
    ListaPozitii EsteComplet() const;
    ListaMotive PotSalva() const;
    // In the caller's transaction. E1 inserts its children through the shared GlobalQ1,
    // which must not be in use elsewhere meanwhile.
    void Salveaza(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Query &Q4);

    std::unique_ptr<TListaDosareUni> ListaCuDosareleComplete_VMG(db::Query &Q);
    std::unique_ptr<TListaDosareUni> ListaCuDosareleComplete_AjutorulDeUrgenta(db::Query &Q);
    std::unique_ptr<TListaDosareUni> ListaCuDosareleComplete_AjutorulDeInmormantare(db::Query &Q);
    // Which case files these list is not defined: they list none.
    std::unique_ptr<TListaDosareUni> ListaCuDosareleComplete_AjutorulPentruIncalzire(db::Query &) { return {}; }
    std::unique_ptr<TListaDosareUni> ListaCuDosareleComplete_AlocatiaPentruSustinereComplementara(db::Query &)
    {
        return {};
    }
    std::unique_ptr<TListaDosareUni> ListaCuDosareleComplete_AlocatiePentruSustinereMonoparentala(db::Query &)
    {
        return {};
    }
    std::unique_ptr<TListaDosareUni> ListaCuDosareleInComplete(db::Query &) { return {}; }
    std::unique_ptr<TListaDosareUni> ListaCuDosareleInComplete_VMG(db::Query &) { return {}; }
    std::unique_ptr<TListaDosareUni> ListaCuDosareleInComplete_AjutorulDeUrgenta(db::Query &) { return {}; }
    std::unique_ptr<TListaDosareUni> ListaCuDosareleInComplete_AjutorulDeInmormantare(db::Query &) { return {}; }
    std::unique_ptr<TListaDosareUni> ListaCuDosareleInComplete_AjutorulPentruIncalzire(db::Query &) { return {}; }
    std::unique_ptr<TListaDosareUni> ListaCuDosareleInComplete_AlocatiaPentruSustinereComplementara(db::Query &)
    {
        return {};
    }
    std::unique_ptr<TListaDosareUni> ListaCuDosareleInComplete_AlocatiePentruSustinereMonoparentala(db::Query &)
    {
        return {};
    }
    void PopuleazaDosarDupaId(db::Query &) {}
    void StergePersoana() {}

    // A detached copy of Element: its carried fields and a copy of each section it holds.
    std::unique_ptr<TInfoDosar> Cloneaza(const TInfoDosar &Element) const;

private:
    void cereSectiuni() const;
};

} // namespace UAsistentaInput
