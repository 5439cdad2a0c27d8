#pragma once
// The file layer under PdfDocument: parses PDF data and assembles the output
// file. Only pdfbackend.cpp sees the PDF parser library; this header uses
// standard types only, so neither side drags the other's headers in.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pdfbackend {

struct Source; // one parsed PDF file, kept alive while pages of it are in use

struct PageBox {
    double width = 612;
    double height = 792;
};

// Parses PDF data held in memory. Returns null and sets `error` when the data
// is not a PDF that can be read (or has no pages).
std::shared_ptr<Source> open(std::string data, std::string& error);
int pageCount(const Source& source);
PageBox pageBox(const Source& source, int index);

// One page of the output, in order: a page of a source (index >= 0) or a blank
// page of the given size (source null). `overlay` is the index of the page of
// the overlay PDF that is stamped over it, or -1.
struct PageFormat {
    std::shared_ptr<Source> source;
    int index = -1;
    PageBox box;
    int overlay = -1;
};

struct OutputInfo {
    std::vector<PageFormat> pages;
    std::shared_ptr<Source> overlay;                        // may be null
    std::vector<std::pair<std::string, std::string>> info;  // "/Title", UTF-8 text
    std::string minimumVersion;                             // "1.4"; empty: as needed
};

// Builds the output file into `out`. Returns false and sets `error` on failure.
bool write(const OutputInfo& desc, std::string& out, std::string& error);

} // namespace pdfbackend
