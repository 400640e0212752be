#pragma once

#include <QString>

namespace Report {

class Document;

// Every page of a laid-out document as text: each band with its position,
// each item with its position, width, alignment and text. Golden files of
// reports are made of it; a changed spacing shows as a changed number.
QString layoutDump(const Document &document);

} // namespace Report
