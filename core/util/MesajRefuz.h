#pragma once

#include <QString>
#include <exception>

// Borne by an error whose own text already tells the clerk that nothing was saved. The raiser, who
// words the text, knows it; a refusal's heading is then left out, so that the clerk reads it once.
class SpuneCaNuSaSalvat
{
public:
    virtual ~SpuneCaNuSaSalvat() = default;
};

// The error E, marked: raised as `throw NimicSalvat<E>(...)`, it is still caught as an E.
template <class E>
class NimicSalvat : public E, public SpuneCaNuSaSalvat
{
public:
    using E::E;
};

// The text of a refused save: the heading, then the error's text; the heading is left out when the
// error is marked as saying it itself.
QString MesajRefuz(const QString &titlu, const std::exception &e);
