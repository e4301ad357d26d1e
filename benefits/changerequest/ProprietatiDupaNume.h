#pragma once

#include "benefits/changerequest/TObiect.h"

// The working copy's properties by name, so that a window can bind its controls from a table.
namespace UHelper_CerereDeModificareACereriiInitiale {

template <class T>
using Membru = Pereche<T> TObiect::*;

// Each raises for a name that is not a property of that type.
Membru<QString> ProprietateText(const QString &nume);
Membru<int> ProprietateIntreg(const QString &nume);
Membru<TDateTime> ProprietateData(const QString &nume);
Membru<Currency> ProprietateSuma(const QString &nume);

}  // namespace UHelper_CerereDeModificareACereriiInitiale
