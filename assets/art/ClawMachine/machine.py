"""The cabinet, its claw and its controls."""

from compose import mirrored, sprite

STREAK = 'fill="none" stroke="var(--white)" opacity=".7"'


def finger():
    """The left half as it stands closed, hinged at the origin. Claw.xml has the same outline."""
    shape = ("M-9-11L-86 48Q-92 53-94 60L-116 134Q-118 141-115 148"
             "L-74 226Q-70 233-63 236L22 268Q34 268 28 256L-52 212L-90 139L-67 67L9 11Z")
    bolts = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#yellow-ball)" stroke-width="5"/>'
                    for x, y, r in [(-78, 58, 16), (-103, 140, 18)])
    return sprite(170, 300, f'<path d="{shape}" fill="var(--steel)"/>'
                  '<path d="M-63 236L22 268Q34 268 28 256L-52 212Z" fill="var(--red)"/>'
                  f'<path d="M-22 10L-58 37M-92 84L-100 112M-93 168L-75 203" {STREAK} stroke-width="5"/>{bolts}',
                  origin=(130, 20))


def hub():
    return sprite(150, 160, '<rect x="-16" y="-84" width="32" height="40" rx="10" fill="url(#steel-tube)"/>'
                  '<path d="M-62 8C-62-76 62-76 62 8Z" fill="url(#red-ball)"/>'
                  '<rect x="-69" y="-2" width="138" height="36" rx="18" fill="url(#yellow-box)"/>'
                  '<circle cy="-24" r="13" fill="url(#sky-ball)" stroke-width="5"/>'
                  + mirrored('<path d="M40 16h.1" stroke-width="11"/>'), origin=(75, 90))


def rope():
    return sprite(24, 28, '<path d="M0-20V20" stroke-width="20"/>'
                  '<path d="M0-20V20" stroke="var(--steel)" stroke-width="10"/>'
                  '<path d="M-5 4L5-4" stroke="var(--slate)" stroke-width="5"/>')


def carriage():
    return sprite(220, 130, '<rect x="-34" y="20" width="68" height="40" rx="14" fill="url(#slate-box)"/>'
                  '<rect x="-104" y="-80" width="208" height="116" rx="28" fill="url(#yellow-box)"/>'
                  + mirrored('<circle cx="58" cy="-6" r="21" fill="url(#slate-ball)"/>'
                             '<path d="M58-6h.1" stroke="var(--steel)" stroke-width="12"/>')
                  + '<path d="M-12-20V8M12-20V8" stroke="var(--orange-shade)" stroke-width="8"/>')


def wall():
    def star(x, y, size, colour):
        return (f'<path transform="translate({x} {y}) scale({size})" d="M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10'
                f'Q-1.5 1.5-10 0Q-1.5-1.5 0-10" fill="var(--{colour})" opacity=".45"/>')

    stars = star(62, 70, 2.2, "pink-light") + star(188, 190, 1.5, "sky-light") + star(200, 40, .8, "white") \
        + star(40, 205, .8, "white")
    return sprite(250, 250, '<g stroke="none"><path d="M0 0H250V250H0Z" fill="var(--night-light)"/>'
                  f'<path d="M0 0H125V250H0Z" fill="var(--violet-shade)" opacity=".3"/>{stars}</g>', origin=(0, 0))


def pillar():
    return sprite(40, 90, '<path d="M-30-60H15V60H-30Z" fill="var(--pink-shade)"/>'
                  '<circle cx="-3" r="10" fill="url(#yellow-ball)" stroke-width="4"/>')


def trim():
    """A strip of bulbs; it is shifted by one bulb to make them chase."""
    bulbs = "".join(f'<circle cx="{x}" r="11" fill="url(#{colour}-ball)" stroke-width="4"/>'
                    for x, colour in [(-30, "yellow"), (30, "cream")])
    return sprite(120, 48, f'<path d="M-70-21H70V21H-70Z" fill="var(--pink-shade)"/>{bulbs}')


def glass():
    return sprite(270, 270, '<path d="M150 0H196L0 196V150ZM212 0H224L0 224V212Z" fill="var(--white)" opacity=".07" '
                  'stroke="none"/>', origin=(0, 0))


def stick_base():
    arrow = '<path d="M150-20L178 0 150 20Z" fill="var(--yellow)" stroke="var(--yellow)" stroke-width="10"/>'
    return sprite(440, 180, '<rect x="-216" y="-86" width="432" height="172" rx="86" fill="url(#slate-box)"/>'
                  '<rect x="-124" y="-26" width="248" height="52" rx="26" fill="var(--night-shade)"/>'
                  + mirrored(arrow))


def grab_button():
    return sprite(290, 290, '<circle r="141" fill="url(#slate-soft)"/>'
                  '<circle cy="6" r="116" fill="var(--green-shade)"/>'
                  '<circle cy="-8" r="112" fill="url(#green-soft)"/>'
                  f'<path d="M-88-36Q-74-80-30-96" {STREAK} stroke-width="10"/>')


def sprites():
    yield "Image_Claw_Finger", finger()
    yield "Image_Claw_Hub", hub()
    yield "Image_Claw_Rope", rope()
    yield "Image_Claw_Carriage", carriage()
    yield "Image_Cabinet_Wall", wall()
    yield "Image_Cabinet_Pillar", pillar()
    yield "Image_Cabinet_Trim", trim()
    yield "Image_Cabinet_Glass", glass()
    yield "Image_Stick_Base", stick_base()
    yield "Image_Stick_Knob", sprite(150, 150, '<circle r="71" fill="url(#red-ball)"/>')
    yield "Image_Grab_Button", grab_button()
