#pragma once

#include "TabeleFormular.h"

namespace report {
class Report;
}

// The tables of the social-inquiry form: an application form's, and its findings.
struct TabeleAncheta : TabeleFormular
{
    TabeleAncheta();

    report::DataTable Ultimele;   // frxDBDataset1: findings and proposal

    void LeagaDe(report::Report &Raport) const;
    void Goleste();
};
