/*
 * Supplies the county agency's payment document with its labels, its header record and its VMG
 * payment lines. The labels come from a constant table searched by benefit; the header and the
 * lines are built afresh on each call from the configuration and the payments list. The functions
 * keep no state between them, so their order does not matter.
 */
#include "exchange/ExportPresAsJ.h"

#include "core/util/GrupConversiiData.h"
#include "decisions/UFRM_ExportTotal.h"
#include "reports/DateRaportSQL.h"

namespace {

// Filled by position, in the member order of DescrierePresAsJ. The last flag is true for VMG
// alone.
const DescrierePresAsJ Situatii[] = {
    {SituatiePresAsJ::VMG, "FRM_Export_PresAsJ_VMG", "Export PresAsAj pentru situatia VMG:", "059 Ajutorul VMG", true},
    {SituatiePresAsJ::AjutorulDeUrgenta, "FRM_Export_PresAsJ_AjutorulDeUrgenta",
     "Export PresAsAj pentru situatia AJUTORUL DE URGENTA:", "059 Ajutorul de urgenta", false},
    {SituatiePresAsJ::AjutorulDeInmormantare, "FRM_ExportPresAsJ_AjutorulDeInmormantare",
     "Export PresAsAj pentru situatia AJUTORUL DE INMORMANTARE:", "059 Ajutorul de inmormantare", false},
    {SituatiePresAsJ::AlocatiaComplementara, "FRM_Export_PresAsJ_AlocatiaComplementara",
     "Export PresAsAj pentru situatia ALOCATIA COMPLEMENTARA:", "059 Ajutorul pentru alocatia complementara", false},
    {SituatiePresAsJ::AlocatiaMonoparentala, "FRM_Export_PresAsJ_AlocatiaMonoparentala",
     "Export PresAsAj pentru situatia ALOCATIA MONOPARENTALA:", "059 Ajutorul pentru alocatia monoparentala", false},
    {SituatiePresAsJ::AjutorulDeIncalzire, "FRM_Export_PresAsJ_AjutorulDeIncalzire",
     "Export PresAsAj pentru situatia AJUTORUL DE INCALZIRE:",
     "059 Ajutorul pentru incalzirea locuintei cu lemne, carbuni, combustibili petrolieri", false},
};

} // namespace

const DescrierePresAsJ &Descriere(SituatiePresAsJ s)
{
    for (const DescrierePresAsJ &d : Situatii)
        if (d.situatie == s)
            return d;
    // Reached only by a value without a row. A benefit added to the enum but not to the table
    // would get VMG's labels and date flag.
    return Situatii[0];
}

AntetPresAsJ CitesteAntetPresAsJ(const QDate &azi)
{
    const ConfigurarePrimarie c = CitesteConfigurarePrimarie();
    // Filled by position: the four members are all QString, so two swapped values would still
    // compile.
    return {c.Judet, c.CodFiscal, c.DenumireUnitate, GrupConversiiData::DateToTextRo(TDateTime::FromDate(azi))};
}

std::vector<LiniePresAsJ> LiniiPresAsJ_VMG(const QDate &dataPlatii, const QDate &azi)
{
    const TListaCompletaExport e(dataPlatii, azi);
    std::vector<LiniePresAsJ> r;
    r.reserve(e.VMG.size());
    // The size is taken before the row goes in, so the first line gets 1 and the third gets 3.
    for (const UFRM_ExportTotal::TLinie &l : e.VMG)
        r.push_back({int(r.size()) + 1, l.NUMEPREN, l.NRPERS, l.CNP, l.SUMA});
    return r;
}
