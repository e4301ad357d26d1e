/*
 * Supplies the pieces of a report made of paragraphs: a band with one row per paragraph, the page
 * and the one-row table that feeds the texts.
 */
#include "decisions/ui/DocumentSimplu.h"

namespace documentsimplu {

report::DataBand Paragrafe(const QString &tabel, const std::vector<Paragraf> &paragrafe)
{
    report::DataBand d;
    d.table = tabel;
    bool primul = true;
    for (const Paragraf &p : paragrafe) {
        report::Band b;
        // The gap above the text plus one line of 5; Stretch lets longer text grow beyond it.
        b.height = p.spatiuInainte + 5;
        b.Text(0, p.spatiuInainte, Latime, 5, p.text)
            .Html()
            .Stretch()
            .Bold(p.bold)
            .Size(p.size)
            .Align(p.align | Qt::AlignTop);
        if (primul)
            d.row = b;
        else
            d.moreRows.push_back(b);
        primul = false;
    }
    return d;
}

report::Page Pagina()
{
    report::Page p;
    p.margins = QMarginsF(15, 15, 15, 15);
    return p;
}

void UnRand(report::DataTable &t, const std::vector<std::pair<QString, QString>> &campuri)
{
    // Fields are defined on the first call alone, so later calls must name the same ones.
    if (t.FieldCount() == 0)
        for (const auto &[nume, valoare] : campuri)
            t.AddField(nume, report::FieldKind::Text);
    t.Clear();
    t.Append();
    for (const auto &[nume, valoare] : campuri)
        t.Set(nume, valoare);
}

} // namespace documentsimplu
