"""Portraits and emoticons."""

from .. import colors
from .brush import read_size

# Each look is (what lies behind the head, what lies over it), in a box of 100. {hair} and {trim} are colours.
_FRINGE = '<path d="M30 47Q27 20 50 20T70 47Q66 34 52 30Q38 33 30 47" fill="#{hair}"/>'
_LOOKS = {
    "man": ('<circle cx="50" cy="16" r="8" fill="#{hair}"/><path d="M31 40L26 72H74L69 40" fill="#{hair}"/>',
            _FRINGE + '<path d="M42 22l2-7h12l2 7zM34 16h32v2H34z" fill="#{trim}"/>'),
    "woman": ('<path d="M29 40Q20 66 24 86H76Q80 66 71 40" fill="#{hair}"/><circle cx="32" cy="22" r="10" '
              'fill="#{hair}"/><circle cx="68" cy="22" r="10" fill="#{hair}"/>',
              _FRINGE + '<circle cx="66" cy="28" r="4.5" fill="#{trim}"/><circle cx="50" cy="39" r="1.5" fill="#d33"/>'
              '<g fill="#f08a80" opacity=".5"><circle cx="38" cy="56" r="3.5"/><circle cx="62" cy="56" r="3.5"/></g>'),
    "elder": ('<circle cx="50" cy="17" r="7" fill="#{hair}"/>',
              _FRINGE
              + '<path d="M35 58Q50 66 65 58Q62 84 50 92Q38 84 35 58M50 57q-8 0-12 7 7-1 12-4 5 3 12 4-4-7-12-7" '
              'fill="#{hair}"/><path d="M36 16h28v2H36z" fill="#{trim}"/>'),
    "warrior": ('<path d="M50 18Q52 2 68 8Q58 9 56 20" fill="#d8402f"/>',
                '<path d="M27 62V42Q27 17 50 17T73 42V62L66 54V40L50 36 34 40V54z" fill="#{trim}"/>'
                '<path d="M50 24l4 6-4 6-4-6z" fill="#d8402f"/>'),
    "beast": ('<path d="M28 42L24 12 46 27M72 42L76 12 54 27" fill="#{hair}"/>'
              '<path d="M50 24Q80 26 78 60L50 78 22 60Q20 26 50 24" fill="#{hair}"/>',
              '<path d="M30 47Q30 26 50 26T70 47L56 44 50 54 44 44z" fill="#{hair}"/>'
              '<path d="M45 56h10l-5 5z" fill="#2a1a1a"/>'),
    "demon": ('<path d="M34 32Q16 26 20 6Q28 20 42 23M66 32Q84 26 80 6Q72 20 58 23" fill="#{trim}"/>'
              '<path d="M31 36L18 54 28 56 22 72H78L72 56 82 54 69 36" fill="#{hair}"/>',
              _FRINGE + '<path d="M42 64l2-7 3 6M58 64l-2-7-3 6" fill="#fff"/>'
              '<path d="M35 41l12 5M65 41l-12 5" stroke="#201018" stroke-width="3"/>'),
}
_BUST = ('<path d="M10 100Q14 76 40 72H60Q86 76 90 100" fill="#{robe}"/>'
         '<path d="M43 62h14v12l-7 9-7-9z" fill="#{neck}"/>'
         '<path d="M41 72l14 20M59 72L42 100" stroke="#{trim}" stroke-width="4" fill="none"/>'
         '<path d="M31 42Q31 24 50 24T69 42Q69 64 50 70Q31 64 31 42" fill="#{skin}"/>'
         '<g fill="#2a1c20"><ellipse cx="41.5" cy="50" rx="2.4" ry="3.2"/>'
         '<ellipse cx="58.5" cy="50" rx="2.4" ry="3.2"/></g>'
         '<path d="M37 44.5q4-2 8 0M55 44.5q4-2 8 0" stroke="#{hair}" stroke-width="1.6" fill="none"/>'
         '<path d="M46.5 61q3.5 2.5 7 0" stroke="#a8483f" stroke-width="1.6" fill="none" stroke-linecap="round"/>')


def portrait(brush):
    """A head and shoulders, in a gold ring unless framed=no."""
    record = brush.record
    behind, over = record.pick(brush.argument("the look"), _LOOKS, "look")
    defaults = {"hair": "2a2233", "skin": "f6d3b0", "robe": "azure", "trim": "gold"}
    paints = {name: brush.palette.color(record, name, default) for name, default in defaults.items()}
    body = (behind + _BUST + over).format(neck=colors.darker(paints["skin"], 0.14), **paints)
    ground = brush.paint("tint", "jade", "orb")
    if record.flag("framed", True):
        body = (f'<clipPath id="ring"><circle cx="50" cy="50" r="46"/></clipPath>'
                f'<circle cx="50" cy="50" r="46" fill="{ground}"/>'
                f'<g clip-path="url(#ring)"><g transform="translate(0 3)">{body}</g></g>'
                '<circle cx="50" cy="50" r="46.5" fill="none" stroke="url(#gold)" stroke-width="4"/>')
    return brush.picture(body, 100, 100).resized(*read_size(record, (128, 128)))


_EYES = {
    "open": '<circle cx="35" cy="42" r="3"/><circle cx="65" cy="42" r="3"/>',
    "happy": '<path d="M26 45q9-14 18 0M56 45q9-14 18 0"/>',
    "shut": '<path d="M26 42q9 8 18 0M56 42q9 8 18 0"/>',
    "wink": '<circle cx="35" cy="42" r="3"/><path d="M73 36l-14 7 14 5"/>',
    "angry": '<path d="M25 32l19 9M75 32l-19 9"/><circle cx="36" cy="47" r="2"/><circle cx="64" cy="47" r="2"/>',
    "dizzy": '<path d="M28 35l14 14m0-14L28 49M58 35l14 14m0-14L58 49"/>',
    "tears": '<path d="M26 42h18M56 42h18"/><path d="M31 50v22M69 50v22" stroke="#58b7f2" stroke-width="9"/>',
    "hearts": '<path d="M34 52L23 40q4-11 11-2 7-9 11 2zM66 52L55 40q4-11 11-2 7-9 11 2z" fill="#e33" stroke="#e33"/>',
    "shades": '<path d="M16 36h68M22 38q0 14 12 14t12-14zM54 38q0 14 12 14t12-14z" fill="#3a2408"/>',
}
_MOUTHS = {
    "smile": '<path d="M33 64q17 17 34 0"/>',
    "laugh": '<path d="M30 60h40q-2 22-20 22T30 60" fill="#b5372c"/>',
    "frown": '<path d="M36 74q14-14 28 0"/>',
    "flat": '<path d="M38 69h24"/>',
    "round": '<ellipse cx="50" cy="70" rx="7" ry="9" fill="#b5372c"/>',
    "tongue": '<path d="M44 67v8q7 10 14 0v-8" fill="#ef6a6a"/><path d="M33 63q17 9 34 0"/>',
}


def emoticon(brush):
    record = brush.record
    body = (f'<circle cx="50" cy="50" r="46" fill="{brush.paint("tint", "ffd650", "gloss")}" stroke="#8a5a14" '
            'stroke-width="3"/><g fill="none" stroke="#3a2408" stroke-width="6" stroke-linecap="round" '
            f'stroke-linejoin="round">{record.choice("eyes", _EYES, "open")}'
            f'{record.choice("mouth", _MOUTHS, "smile")}</g>')
    return brush.picture(body, 100, 100).resized(*read_size(record, (56, 56)))
