#!/usr/bin/env python3
"""Writes the shipped dictionaries data/Tags.dat, data/Attributes.dat and
data/Extended.dat.

The element and attribute names are the tables below (HTML 2.0 to the current
HTML standard, with the old browser extensions). The character references come
from Python's html.entities (the HTML standard's named character references)
and their descriptions from unicodedata (the Unicode character names).

Run from anywhere: python3 tools/gen_dictionaries.py
"""

import html.entities
import pathlib
import unicodedata

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"
END = "**END**"

# Elements of the current HTML standard.
CURRENT_ELEMENTS = """
a abbr address area article aside audio b base bdi bdo blockquote body br button
canvas caption cite code col colgroup data datalist dd del details dfn dialog div
dl dt em embed fieldset figcaption figure footer form h1 h2 h3 h4 h5 h6 head
header hgroup hr html i iframe img input ins kbd label legend li link main map
mark menu meta meter nav noscript object ol optgroup option output p picture pre
progress q rp rt ruby s samp script search section select slot small source span
strong style sub summary sup table tbody td template textarea tfoot th thead time
title tr track u ul var video wbr
""".split()

# Elements of older HTML versions and of old browsers.
OLD_ELEMENTS = """
acronym applet basefont bgsound big blink center dir font frame frameset ilayer
isindex keygen layer listing marquee menuitem multicol nextid nobr noembed
noframes nolayer param plaintext rb rtc spacer strike tt xmp
""".split()

# Elements without an end tag.
VOID_ELEMENTS = set("""
area base br col embed hr img input link meta source track wbr
basefont bgsound frame isindex keygen nextid param spacer
""".split())

# Attributes that take a value, old and current (event handlers included).
VALUE_ATTRIBUTES = """
abbr accept accept-charset accesskey action align alink alt archive autocapitalize
autocomplete axis background balance behavior bgcolor bgproperties border
bordercolor bordercolordark bordercolorlight bottommargin cellpadding cellspacing
char charoff charset cite class classid clear code codebase codetype color cols
colspan content contenteditable coords crossorigin data datetime decoding delay
dir direction dirname download draggable dynsrc enctype enterkeyhint face for form
formaction formenctype formmethod formtarget frame frameborder framespacing gutter
headers height high href hreflang hspace http-equiv id imagesizes imagesrcset
inputmode integrity is itemid itemprop itemref itemtype kind label lang language
leftmargin link list longdesc loop low lowsrc marginheight marginwidth max
maxlength media method min minlength name nonce optimum pattern ping placeholder
pluginspage popover popovertarget popovertargetaction poster preload profile
prompt referrerpolicy rel rev rightmargin role rows rowspan rules sandbox scheme
scope scrollamount scrolldelay scrolling shape size sizes slot span spellcheck src
srcdoc srclang srcset standby start step style summary tabindex target text
title topmargin translate type usemap valign value valuetype version vlink volume
vspace width wrap
onabort onafterprint onauxclick onbeforeinput onbeforeprint onbeforeunload onblur
oncancel oncanplay oncanplaythrough onchange onclick onclose oncontextlost
oncontextmenu oncontextrestored oncopy oncuechange oncut ondblclick ondrag
ondragend ondragenter ondragleave ondragover ondragstart ondrop ondurationchange
onemptied onended onerror onfocus onformdata onhashchange oninput oninvalid
onkeydown onkeypress onkeyup onlanguagechange onload onloadeddata
onloadedmetadata onloadstart onmessage onmessageerror onmousedown onmouseenter
onmouseleave onmousemove onmouseout onmouseover onmouseup onoffline ononline
onpagehide onpageshow onpaste onpause onplay onplaying onpopstate onprogress
onratechange onrejectionhandled onreset onresize onscroll onscrollend
onsecuritypolicyviolation onseeked onseeking onselect onslotchange onstalled
onstorage onsubmit onsuspend ontimeupdate ontoggle onunhandledrejection onunload
onvolumechange onwaiting onwheel
""".split()

# Boolean attributes: inserted as the bare name.
BOOLEAN_ATTRIBUTES = """
allowfullscreen async autofocus autoplay checked compact controls declare default
defer disabled formnovalidate hidden inert ismap itemscope multiple muted nohref
nomodule noresize noshade novalidate nowrap open playsinline readonly required
reversed selected
""".split()

# Names for the characters that unicodedata leaves unnamed (controls).
CONTROL_NAMES = {
    0x09: "CHARACTER TABULATION",
    0x0A: "LINE FEED (LF)",
}


def write(name, lines):
    text = "".join(line + "\r\n" for line in lines) + END + "\r\n"
    (DATA / name).write_bytes(text.encode("ascii"))
    print(f"{name}: {len(lines)} entries")


def tags():
    names = sorted(set(CURRENT_ELEMENTS) | set(OLD_ELEMENTS))
    return [f"<{n.upper()}>" if n in VOID_ELEMENTS else f"<{n.upper()}>|</{n.upper()}>" for n in names]


def attributes():
    overlap = set(VALUE_ATTRIBUTES) & set(BOOLEAN_ATTRIBUTES)
    assert not overlap, overlap
    entries = [n.upper() + "=" for n in VALUE_ATTRIBUTES] + [n.upper() for n in BOOLEAN_ATTRIBUTES]
    return sorted(set(entries), key=lambda e: e.rstrip("="))


def extended():
    entries = []
    for key, value in html.entities.html5.items():
        # The forms without ";" are legacy duplicates; references of two code
        # points do not fit the one-code format.
        if not key.endswith(";") or len(value) != 1:
            continue
        code = ord(value)
        description = CONTROL_NAMES.get(code) or unicodedata.name(value, f"U+{code:04X}")
        assert "|" not in key and "|" not in description
        entries.append((key[:-1], code, description))
    entries.sort(key=lambda e: (e[0].lower(), e[0]))
    return [f"{name}|{code}|{description}" for name, code, description in entries]


def main():
    DATA.mkdir(exist_ok=True)
    write("Tags.dat", tags())
    write("Attributes.dat", attributes())
    write("Extended.dat", extended())


if __name__ == "__main__":
    main()
