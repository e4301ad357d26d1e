#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace UAsistentaInput {

// The values a save writes into the model's own rows (keys drawn, owner ids),
// kept so that a failed save puts them back: after the caller's rollback the
// model is as it was and may be saved again.
class JurnalSalvare
{
public:
    JurnalSalvare();
    ~JurnalSalvare();
    JurnalSalvare(const JurnalSalvare &) = delete;
    JurnalSalvare &operator=(const JurnalSalvare &) = delete;

    // Puts back every value set since this journal started, newest first.
    void Anuleaza();

    // Sets a field, noting its old value in the active journal when there is one.
    static void Seteaza(int &camp, int valoare);
    static void Seteaza(QString &camp, const QString &valoare);

private:
    static JurnalSalvare *&Activ();
    JurnalSalvare *m_anterior;
    std::vector<std::function<void()>> m_refaceri;
};

} // namespace UAsistentaInput
