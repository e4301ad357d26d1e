#pragma once

#include "core/util/EroareAplicatie.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <stdexcept>

// The "KEB Base64" text form of pictures and scans: an 8-character length header, then blocks of
// 30,723 bytes (40,964 characters), then 6-byte groups (8 characters), the last group zero-filled.

class EKebBase64 : public EroareAplicatie
{
public:
    using EroareAplicatie::EroareAplicatie;
};

// Reads InStream from its start; MaxSize 0 means no limit.
void CodificaStreamInText(QIODevice &InStream, QIODevice &OutStream, int64_t MaxSize);
// Raises on a character outside the alphabet or a text shorter than its header announces.
void DecodificaTextInStream(QIODevice &InStream, QIODevice &OutStream, int64_t MaxSize);

QByteArray CodificaInText(const QByteArray &date);
QByteArray DecodificaText(const QByteArray &text);
