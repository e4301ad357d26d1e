#include "SectiuniConfigurare.h"

#include "core/util/EroareAplicatie.h"

#include <QRegularExpression>

namespace {

// The access sections seeded for the configuration window.
constexpr int kUnitate = 5, kNomenclatura = 6, kUtilizatori = 7, kSemnaturi = 8, kDelegati = 27,
              kLegislative = 28, kHcl = 29;

const std::vector<SectiuneConfigurare> kArbore = {
    {"Info", -1, "TConfigFrame_Info", false},
    {"Configurare unitate", kUnitate, "TConfigFrame_ConfigurareUnitate", true},
    {"Nomenclator adrese", -1, "TConfigFrame_Info_NomenclaturaStradala", false},
    {"Nomenclator adrese/Info", -1, "TConfigFrame_Info_NomenclaturaStradala", false},
    {"Nomenclator adrese/Localitati", kNomenclatura, "TConfigFrame_Nomenclatura_localitati", true},
    {"Nomenclator adrese/Strazi", kNomenclatura, "TConfigFrame_Nomenclatura_Strazi", true},
    {"Nomenclator adrese/Coduri postale", kNomenclatura, "TConfigFrame_Nomenclatura_CoduriPostale", true},
    {"Utilizatori", kUtilizatori, "TConfigFrame_Utilizatori", true},
    {"Caseta semnaturi pe rapoarte", kSemnaturi, "TConfigFrame_CasetaSemnaturiPeRapoarte", true},
    {"Lista delegati primarie", kDelegati, "TTConfigFrame_ListaDelegatiPrimarie", true},
    {"Alte configurari legislative", -1, "TConfigFrame_AlteConfigurariLegislative", false},
    {"Alte configurari legislative/Salariul minim brut", kLegislative, "TConfigFrame_SalariulMinimBrut", true},
    {"Alte configurari legislative/Indicator social de referinta", kLegislative, "TCOnfigFrame_ISR", true},
    {"Alte configurari legislative/Indicatori ISR pentru ASF", kLegislative, "TConfigFrame_ISR_pt_ASF", true},
    {"Alte configurari legislative/Indicatori ISR pentru supliment educational", kLegislative,
     "TConfigFrame_ISR_pt_SuplimentEducational", true},
    {"Alte configurari legislative/Venitul minim garantat per familie", kLegislative,
     "TConfigFrame_HCL_VenitulMinimPerFamilie", true},
    {"Alte configurari legislative/Valori impunere pentru incalzire", kLegislative, "TConfigFrame_HCL_Incalzire",
     true},
    {"Alte configurari legislative/Parametrii pentru ajutorul de incalzire", kLegislative,
     "TConfigFrame_AjutorulDeIncalzire", true},
    {"HCL", -1, "TConfigFrame_HCL", false},
    {"HCL/Sectiunea G din fisa informatiilor personale", kHcl, "TConfigFrame_HCL_G", true},
    {"HCL/Lista activitatilor prestate", kHcl, "TConfigFrame_HCL_ListaActivitatilorPrestate", true},
    {"HCL/Norme suplimentare pentru acordarea ajutoarelor de urgenta", kHcl,
     "TConfigFrame_HCL_AcordareAjutorUrgenta", true},
    {"Configurari sepeciale", -1, "TConfigFrale_ConfigurariSpeciale", false},
    {"Configurari sepeciale/Configurari sepeciale", -1, "TConfigFrame_ConfigurariSpeciale_Pg1", true},
    {"Alte configurari", kHcl, "TConfigFrame_AlteConfigurari", true},
    {"Grafica", kHcl, "TConfigFrame_Info_Grafica", false},
    {"Grafica/Sigla Romaniei", kHcl, "TConfigFrame_SiglaRomaniei", true},
    {"Grafica/Sigla primariei", kHcl, "TConfigFrame_SiglaInstitutiei", true},
    {"WEB", kHcl, "TConfigFrame_Info_WEB", false},
    {"WEB/Configurator", kHcl, "TConfigFrame_Configurar_WEB", true},
    {"Integrare cu alte aplicatii", kHcl, "TConfigFrame_Info_Integrare", false},
    {"Integrare cu alte aplicatii/Ordalis", kHcl, "TConfigFrame_Integrare_Registratura", true},
};

} // namespace

const std::vector<SectiuneConfigurare> &SectiuniArbore()
{
    return kArbore;
}

const SectiuneConfigurare *GasesteSectiunea(const QString &cale)
{
    for (const SectiuneConfigurare &s : kArbore)
        if (cale == QLatin1String(s.Cale))
            return &s;
    return nullptr;
}

QStringList PieseCale(const QString &cale)
{
    static const QRegularExpression separator(QStringLiteral("[/\\\\]"));
    return cale.split(separator);
}

QString NormalizeazaCale(const QString &cale)
{
    return PieseCale(cale).join(QLatin1Char('/'));
}

void TListaElementeConfigurabileSortate::Add(std::unique_ptr<TElementConfigurabil> X)
{
    m_elemente.push_back(std::move(X));
}

TElementConfigurabil &TListaElementeConfigurabileSortate::operator[](int i) const
{
    if (i < 0 || i >= Count())
        throw EroareAplicatie(QStringLiteral("Argument out of range"));
    return *m_elemente[static_cast<size_t>(i)];
}

void TListaElementeConfigurabileSortate::QuikAdd(const QString &Denumire)
{
    auto e = std::make_unique<TElementConfigurabil>();
    e->Denumire = NormalizeazaCale(Denumire);
    Add(std::move(e));
}

void TListaElementeConfigurabileSortate::PopuleazaListaDirectSortata()
{
    Clear();
    for (const SectiuneConfigurare &s : kArbore)
        QuikAdd(QLatin1String(s.Cale));
}

std::vector<int> ParintiArbore(const TListaElementeConfigurabileSortate &lista)
{
    std::vector<int> parinti;
    int curent[6] = {-1, -1, -1, -1, -1, -1};   // the current item of each level
    for (int i = 0; i < lista.Count(); ++i) {
        const int nivel = static_cast<int>(PieseCale(lista[i].Denumire).size());
        if (nivel < 1 || nivel > 5)
            throw EroareAplicatie(QStringLiteral(
                "Oare ... cum masa s-a ajuns in situatia in care sa am fix 6 nivele in lista asta??????????"));
        if (nivel == 1) {
            parinti.push_back(-1);
        } else if (curent[nivel - 1] < 0) {
            parinti.push_back(-2);
            continue;
        } else {
            parinti.push_back(curent[nivel - 1]);
        }
        curent[nivel] = i;
        for (int k = nivel + 1; k < 6; ++k)
            curent[k] = -1;
    }
    return parinti;
}
