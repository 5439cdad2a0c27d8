#include "forms/pdfbackend.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <map>

namespace pdfbackend {

struct Source {
    std::string data; // the parser reads lazily from this buffer
    QPDF pdf;
    std::vector<QPDFPageObjectHelper> pages;
};

std::shared_ptr<Source> open(std::string data, std::string& error)
{
    if (data.empty()) {
        error = "no PDF data";
        return nullptr;
    }
    auto source = std::make_shared<Source>();
    source->data = std::move(data);
    try {
        source->pdf.setSuppressWarnings(true);
        source->pdf.processMemoryFile("import", source->data.data(), source->data.size());
        source->pdf.pushInheritedAttributesToPage();
        source->pages = QPDFPageDocumentHelper(source->pdf).getAllPages();
    } catch (std::exception& e) {
        error = e.what();
        return nullptr;
    }
    if (source->pages.empty()) {
        error = "the PDF data holds no page";
        return nullptr;
    }
    return source;
}

int pageCount(const Source& source)
{
    return static_cast<int>(source.pages.size());
}

PageBox pageBox(const Source& source, int index)
{
    PageBox box;
    try {
        auto rect = const_cast<QPDFPageObjectHelper&>(source.pages.at(index)).getMediaBox().getArrayAsRectangle();
        box.width = rect.urx - rect.llx;
        box.height = rect.ury - rect.lly;
    } catch (std::exception&) {
    }
    return box;
}

namespace {

QPDFObjectHandle rectangle(QPDFObjectHandle::Rectangle r)
{
    return QPDFObjectHandle::newArray(r);
}

// Stamps the overlay form over the page, with the page's own content wrapped
// in a saved graphics state so that nothing it leaves set leaks into the stamp.
void stamp(QPDF& out, QPDFPageObjectHelper page, QPDFObjectHandle form, int serial)
{
    QPDFObjectHandle pageObj = page.getObjectHandle();
    QPDFObjectHandle resources = pageObj.getKey("/Resources");
    resources = resources.isDictionary() ? resources.shallowCopy() : QPDFObjectHandle::newDictionary();
    QPDFObjectHandle xobjects = resources.getKey("/XObject");
    xobjects = xobjects.isDictionary() ? xobjects.shallowCopy() : QPDFObjectHandle::newDictionary();
    std::string name = "/KxOverlay" + std::to_string(serial);
    while (xobjects.hasKey(name))
        name += "x";
    xobjects.replaceKey(name, form);
    resources.replaceKey("/XObject", xobjects);
    pageObj.replaceKey("/Resources", resources);

    QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
    std::string placement = page.placeFormXObject(form, name, box, false, false, false);
    page.addPageContents(QPDFObjectHandle::newStream(&out, "q\n"), true);
    page.addPageContents(QPDFObjectHandle::newStream(&out, "\nQ\n" + placement), false);
}

} // namespace

bool write(const OutputInfo& desc, std::string& out, std::string& error)
{
    try {
        QPDF pdf;
        pdf.emptyPDF();
        pdf.setSuppressWarnings(true);
        QPDFPageDocumentHelper pages(pdf);

        std::map<int, QPDFObjectHandle> overlayForms;
        int serial = 0;
        for (const PageFormat& p : desc.pages) {
            if (p.source && p.index >= 0 && p.index < pageCount(*p.source)) {
                // A shallow copy per use, so a page imported twice becomes two pages.
                QPDFPageObjectHelper copy = p.source->pages[p.index].shallowCopyPage();
                pages.addPage(copy, false);
            } else {
                QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
                page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
                page.replaceKey("/MediaBox",
                                rectangle(QPDFObjectHandle::Rectangle(0, 0, p.box.width, p.box.height)));
                page.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
                page.replaceKey("/Contents", pdf.makeIndirectObject(QPDFObjectHandle::newStream(&pdf, "")));
                pages.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
            }
            if (p.overlay >= 0 && desc.overlay && p.overlay < pageCount(*desc.overlay)) {
                QPDFObjectHandle form;
                auto found = overlayForms.find(p.overlay);
                if (found == overlayForms.end()) {
                    QPDFObjectHandle foreign = desc.overlay->pages[p.overlay].getFormXObjectForPage();
                    form = pdf.copyForeignObject(foreign);
                    overlayForms.emplace(p.overlay, form);
                } else {
                    form = found->second;
                }
                QPDFPageObjectHelper added(pdf.getAllPages().back());
                stamp(pdf, added, form, serial++);
            }
        }

        if (!desc.info.empty()) {
            QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
            for (const auto& [key, value] : desc.info)
                info.replaceKey(key, QPDFObjectHandle::newUnicodeString(value));
            pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));
        }

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setStaticID(false);
        writer.setObjectStreamMode(qpdf_o_preserve);
        if (!desc.minimumVersion.empty())
            writer.setMinimumPDFVersion(desc.minimumVersion);
        writer.write();
        auto buffer = writer.getBufferSharedPointer();
        out.assign(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
        return true;
    } catch (std::exception& e) {
        error = e.what();
        return false;
    }
}

} // namespace pdfbackend
