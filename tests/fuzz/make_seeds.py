#!/usr/bin/env python3
"""Writes the seed files of the case-file reader's fuzz target into
tests/data/casefiles/: valid files, truncated and tampered ones, and hostile
ones. The test program replays every one of them, so run this again (and
commit the files) after changing it. It builds the files on its own, from
docs/case-file-format.md, without the program's writer."""
import base64
import hashlib
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "casefiles")
HEAD = b'<?xml version="1.0" encoding="UTF-8"?>\r<casefile>\r'
TAIL = b"</casefile>\r"


def esc(text):
    out = []
    for ch in text:
        out.append({"&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;",
                    "\t": "&#9;", "\n": "&#10;", "\r": "&#13;"}.get(ch, ch))
    return "".join(out).encode("utf-8")


def canonical(kind, key, value):
    k = key.encode("utf-8")
    v = value.encode("utf-8")
    return kind.encode() + str(len(k)).encode() + b":" + k + str(len(v)).encode() + b":" + v + b"\n"


def needs_b64(text):
    return any((ord(c) < 0x20 and c not in "\t\n\r") or ord(c) in (0xFFFE, 0xFFFF) for c in text)


def entry(kind, key, value):
    element = b"date" if kind == "d" else b"string"
    if needs_b64(key) or needs_b64(value):
        return (b"<" + element + b' encoding="base64" key="' + base64.b64encode(key.encode()) + b'">'
                + base64.b64encode(value.encode()) + b"</" + element + b">\r")
    return b"<" + element + b' key="' + esc(key) + b'">' + esc(value) + b"</" + element + b">\r"


def casefile(entries, digest=True):
    body = b"".join(entry(k, key, v) for k, key, v in entries)
    md5 = hashlib.md5(b"".join(canonical(k, key.lower(), v) for k, key, v in entries)).hexdigest()
    if digest:
        body += entry("s", "checksum", md5)
    return HEAD + body + TAIL


CASE = [
    ("s", "doctype", "US Dovavezurov"),
    ("s", "firstname", "\u0141ukasz"),
    ("s", "lastname", "O'Brien & <Sons> \"Q\""),
    ("d", "dob", "1984-02-29 00:00:00"),
    ("d", "datecreated", "2026-12-17 09:30:05"),
    ("s", "notes", "line one\rline two\nline three\r\n\ttabbed ]]> end"),
    ("s", "previous address 0-city", "S\u00e3o Paulo"),
    ("s", "spouse 0-firstname", "\u738b\u82b3 \U0001F600"),
    ("s", "emptytext", ""),
    ("d", "emptydate", ""),
    ("s", "pasted", "form\x0cfeed\x0bvertical\x00nul"),
    ("s", "datelike", "2020-01-01 00:00:00"),
]


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    valid = casefile(CASE)
    write("valid-case.7zi", valid)
    write("valid-prefs.7zi", casefile([("s", "doctype", "US Dovavezurov Prefs"), ("s", "showlicense", "0"),
                                       ("d", "datelastupdatecheck", "2026-12-01 08:00:00"),
                                       ("d", "all_1st_201101", "2008-01-22 00:00:00")]))
    write("valid-empty-record.7zi", casefile([]))
    write("valid-utf8-bom.7zi", b"\xef\xbb\xbf" + valid)
    write("valid-mixed-case-and-duplicate-keys.7zi",
          casefile([("s", "DocType", "US Dovavezurov"), ("s", "FirstName", "Ana"), ("s", "firstname", "Anna")]))
    # Comments, CDATA and a processing instruction are no entries and change nothing.
    cdata = HEAD + b"<!-- a comment -->\r<?pi data?>\r" + \
        b'<string key="doctype"><![CDATA[US Dovavezurov]]></string>\r' + \
        entry("s", "checksum", hashlib.md5(canonical("s", "doctype", "US Dovavezurov")).hexdigest()) + TAIL
    write("valid-cdata-comments.7zi", cdata)
    # Line ends other than CR between entries are tolerated; raw line ends inside
    # a value come back as LF (the XML reader folds them), and the digest covers that.
    raw = HEAD.replace(b"\r", b"\n") + b'<string key="a">x\r\ny\rz</string>\n\r\r\n' + \
        b'<string key="b">w</string>\n' + \
        entry("s", "checksum", hashlib.md5(canonical("s", "a", "x\ny\nz") + canonical("s", "b", "w")).hexdigest()) + \
        b"\n" + TAIL + b"\n"
    write("valid-line-end-mixture.7zi", raw)
    write("valid-trailing-junk.7zi", valid + b"junk <after> the root\x00")

    # Damaged files: the entries read come back, kerror 3.
    pos = valid.index("S\u00e3o".encode())
    write("tampered-value.7zi", valid[:pos] + b"T" + valid[pos + 1:])
    dpos = valid.index(b'key="checksum">') + len(b'key="checksum">')
    write("tampered-digest.7zi", valid[:dpos] + (b"0" if valid[dpos:dpos + 1] != b"0" else b"1") + valid[dpos + 1:])
    write("no-digest.7zi", casefile(CASE, digest=False))
    write("truncated-mid-entry.7zi", valid[:valid.index(b"1984") + 2])
    write("truncated-before-digest.7zi", valid[:valid.index(b'<string key="checksum"')])
    write("checksum-as-date.7zi", HEAD + entry("s", "a", "b") + b'<date key="checksum">2020-01-01 00:00:00</date>\r' + TAIL)
    write("neither-kind-stops.7zi", HEAD + entry("s", "first", "1") + b'<number key="n">5</number>\r' +
          entry("s", "after", "2") + TAIL)
    write("bad-date-stops.7zi", HEAD + entry("s", "first", "1") + b'<date key="dob">2020-13-45 00:00:00</date>\r' +
          entry("s", "after", "2") + TAIL)
    write("element-in-entry.7zi", HEAD + entry("s", "first", "1") + b'<string key="a">x<b>y</b></string>\r' + TAIL)
    write("entry-without-key.7zi", HEAD + b"<string>x</string>\r" + TAIL)
    write("bad-base64.7zi", HEAD + b'<string encoding="base64" key="a2V5">not base64!</string>\r' + TAIL)
    write("base64-invalid-utf8.7zi", HEAD + b'<string encoding="base64" key="a2V5">' +
          base64.b64encode(b"\xff\xfe") + b"</string>\r" + TAIL)
    write("unknown-encoding.7zi", HEAD + b'<string encoding="hex" key="a">41</string>\r' + TAIL)
    write("control-char-reference.7zi", HEAD + entry("s", "first", "1") + b'<string key="a">x&#1;y</string>\r' + TAIL)
    write("wrong-root.7zi", valid.replace(b"casefile>", b"plist>"))
    write("not-xml.7zi", b"hello, world\r")
    write("only-declaration.7zi", b'<?xml version="1.0" encoding="UTF-8"?>\r')
    write("empty.7zi", b"")

    # Hostile files.
    write("deep-nesting-root.7zi", HEAD + b"<x>" * 5000 + b"</x>" * 5000 + TAIL)
    write("deep-nesting-entry.7zi", HEAD + b'<string key="a">' + b"<x>" * 5000 + b"</x>" * 5000 + b"</string>\r" + TAIL)
    write("deep-nesting-unclosed.7zi", b"<casefile>" + b"<string>" * 8000)
    laughs = b'<?xml version="1.0"?>\r<!DOCTYPE casefile [\r<!ENTITY lol "lol">\r'
    for i in range(1, 10):
        prev = b"&lol%d;" % (i - 1) if i > 1 else b"&lol;"
        laughs += b'<!ENTITY lol%d "' % i + prev * 10 + b'">\r'
    laughs += b']>\r<casefile>\r<string key="a">&lol9;</string>\r</casefile>\r'
    write("billion-laughs.7zi", laughs)
    write("external-entity.7zi", b'<?xml version="1.0"?>\r<!DOCTYPE casefile [\r'
          b'<!ENTITY xxe SYSTEM "file:///etc/passwd">\r]>\r<casefile>\r<string key="a">&xxe;</string>\r</casefile>\r')
    write("external-dtd.7zi", b'<?xml version="1.0"?>\r<!DOCTYPE casefile SYSTEM "http://127.0.0.1:9/x.dtd">\r'
          b'<casefile>\r<string key="a">b</string>\r</casefile>\r')
    write("undeclared-entities.7zi", HEAD + entry("s", "first", "1") + b'<string key="a">' + b"&lol;" * 4000 +
          b"</string>\r" + TAIL)
    write("many-escapes.7zi", casefile([("s", "a", "&<>\"" * 4000)]))
    write("huge-text.7zi", casefile([("s", "a", "x" * 60000)]))
    write("invalid-utf8.7zi", HEAD + entry("s", "first", "1") + b'<string key="a">\xc3\x28 \xff end</string>\r' + TAIL)
    write("overlong-utf8.7zi", HEAD + entry("s", "first", "1") + b'<string key="a">\xc0\xaf</string>\r' + TAIL)
    write("utf8-surrogate.7zi", HEAD + entry("s", "first", "1") + b'<string key="a">\xed\xa0\x80</string>\r' + TAIL)
    write("nul-bytes.7zi", HEAD + entry("s", "first", "1") + b'<string key="a">x\x00y</string>\r' + TAIL)
    write("nul-reference.7zi", HEAD + b'<string key="a">x&#0;y</string>\r' + TAIL)
    write("utf16-bom.7zi", valid.decode("utf-8").encode("utf-16"))
    write("utf16-declared.7zi", valid.replace(b"UTF-8", b"UTF-16"))
    write("latin1-declared.7zi", valid.replace(b"UTF-8", b"ISO-8859-1"))
    write("attribute-line-ends.7zi", HEAD + b'<string key="a\rb\nc\td">v</string>\r' + TAIL)
    write("duplicate-attribute.7zi", HEAD + b'<string key="a" key="b">v</string>\r' + TAIL)
    return 0


if __name__ == "__main__":
    sys.exit(main())
