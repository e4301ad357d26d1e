#pragma once

// Base of the stateless routine groups: they are called on the class, never instantiated.
class TGrupaFunctiiUtile
{
public:
    TGrupaFunctiiUtile() = delete;
};
