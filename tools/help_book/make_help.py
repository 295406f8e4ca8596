#!/usr/bin/env python3
"""Writes the game's help book: one HTML page a topic under
src/resources/help and the resource list that ships them inside the program.

    python3 tools/help_book/make_help.py src/resources

A topic is a number (the game opens help at a number: the contents, the
tutorial, the topic of a control of the main window) with a title and its
paragraphs. Pages link to each other by number."""

import html
import pathlib
import sys

# (number, title, body). The body is HTML; {N} becomes a link to topic N.
TOPICS = [
    (10, "The Map", """
<p>The large picture in the middle of the main window is the map. Green's
and Red's cities, units and structures stand on land, sea, forest,
mountains, wasteland and oil fields. Squares no unit of yours has seen stay
dark until one comes near.</p>
<p>Click a unit of yours to make it the current unit; the current unit
blinks. Right-click any square to read what stands there in the information
window. While you give a destination or a patrol, the next click on the map
picks the square ({31}).</p>"""),
    (11, "The Scroll Bars", """
<p>The bar at the left of the map moves the view up and down, the bar under
it left and right. The radar ({23}) and the strategic map move the view in
one step.</p>"""),
    (12, "The Help Button", """
<p>The small <b>?</b> button in the corner between the scroll bars asks for
help on one control: press it, then click any control of the main window
and its page opens here. The click only opens help; the control does
nothing.</p>"""),
    (13, "The Info Bar", """
<p>The text box under the map tells what is happening: the current unit's
name, strength, moves and fuel, the results of attacks, and in the
computer's turn what it is thinking. The newest line is always on top.</p>"""),
    (14, "Chat", """
<p>In a two-player game ({34}) the box under the info bar sends a line to
your opponent when you press Enter. When a line arrives the
<b>Read/Clear Message</b> button blinks; press it to read the lines and
clear them.</p>"""),
    (15, "Testing the Connection", """
<p><b>Test Connection</b> sends a test message to the other machine and
waits up to twenty seconds for its answer, counting the seconds in the info
bar. A reply shows that both machines are still connected.</p>"""),
    (16, "The General's Desk", """
<p>The panel at the right of the map holds everything you need to run your
side: the buy panel ({17}), your funds ({18}), the day ({19}), the income
({21}) and oil gauges ({22}) and the radar ({23}).</p>"""),
    (17, "Buying Units", """
<p>You buy units on your own turn, in a city you hold; the new unit appears
inside that city. Buy in this order:</p>
<ol>
<li>Choose the unit: click the <b>Land</b>, <b>Air</b> or <b>Sea</b>
picture of the buy panel. Each left click on a picture chooses the next
unit of its kind, each right click the one before. The buy button under the
pictures names the chosen unit and its price, for example
<b>Buy Infantry $450</b>.</li>
<li>Press the buy button.</li>
<li>Click your city: the capital or any other city of yours. The price
leaves your funds ({18}) and the unit stands in the city. A click on
anything else cancels the purchase with "BUYING VIOLATION!".</li>
</ol>
<p>A new unit moves from your next turn on. A purchase is refused, with the
reason, when your funds are too low, or when the unit uses oil and all your
oil is in use ({22}): infantry, engineers, spies and missiles need none. An
ICBM Sub is bought only in a city at least 11 squares from the enemy
capital, and in a two-player game each side may buy only a few Invasion
Crafts, more on larger maps.</p>"""),
    (18, "Funds", """
<p>Your bank account. Income from your cities is paid at the start of every
day ({33}); buying units spends it. A spy can steal from it.</p>"""),
    (19, "The Day and Whose Turn", """
<p>The day number counts the days of the war. Green moves first every day,
then Red. The line under it names the side whose turn it is.</p>"""),
    (20, "The Stop Button", """
<p>Stops the units that are moving by themselves on destinations, patrols
and explorations, so you can take over.</p>"""),
    (21, "The Income Gauges", """
<p>The two bars compare Green's and Red's income per day. A side's income
comes from the cities it holds, scaled by its capital's efficiency.</p>"""),
    (22, "The Oil Gauges", """
<p>Oil fields, oil rigs and your capital give oil; every unit uses some.
The gauge shows how much oil is free and how much is in use. Capture oil
fields and build oil rigs with engineers to buy more units.</p>"""),
    (23, "The Radar", """
<p>The small map shows the whole world at a glance, with the part in view
framed. Click it to move the view there.</p>"""),
    (24, "Updating the Radar", """
<p>The radar is drawn again when you press <b>Update</b>; on large maps it
is not redrawn after every move.</p>"""),
    (25, "The Map Maker's Palette", """
<p>In the map maker ({35}) the palette holds terrain, cities and structures.
Click an item with the left or right mouse button to put it on that
button; the colour options choose whose cities and units you place.</p>"""),
    (26, "Replays", """
<p>A recorded game can be played back; the replay window shows every move
as it happened.</p>"""),
    (30, "Units", """
<p>Land units (infantry, tanks, artillery, engineers, spies) fight on land
and ride in transports. Air units (fighters, bombers, choppers, missiles)
must return to a city, an air base or a carrier before their fuel runs out.
Sea units (destroyers, submarines, cruisers, battleships, carriers,
transports) sail from coastal cities. Each unit has a strength, moves per
turn and a cost; read them in the information window by right-clicking a
unit.</p>"""),
    (31, "Orders and Keys", """
<p>Give the current unit an order with a key or the Orders menu:</p>
<ul>
<li><b>D</b> destination: click the square to go to. <b>P</b> patrol,
<b>X</b> explore, <b>H</b> home to the nearest city.</li>
<li><b>S</b> sentry, <b>W</b> wait, <b>N</b> done for this turn,
<b>C</b> centre the map on the unit.</li>
<li><b>L</b> load units into a container, <b>B</b> build (engineers),
<b>M</b> lay mines, <b>K</b> remove one of your units.</li>
<li>The arrow keys and the keypad move one square at a time.</li>
<li><b>E</b> ends your turn.</li>
</ul>
<p>Units with standing orders move by themselves at the start of each
turn; the others wait for you.</p>"""),
    (32, "Combat", """
<p>Move a unit onto an enemy to attack. Each attack rolls 1 to 10 against a
hit number that depends on the attacker and the defender; forest, mountains
and cities give cover. Units gain experience from their battles. A city is
taken by a land unit once its defence is gone.</p>"""),
    (33, "Cities and Income", """
<p>Every city you hold pays income each day; neutral cities can be taken.
Your capital sets the efficiency of all your income. If your capital falls,
the war is lost.</p>"""),
    (34, "The Two-Player Game", """
<p>Two players on two machines: one chooses <b>Slave</b> in the 2-Player
Setup and waits on a port; the other chooses <b>Master</b>, types the
slave's address and the same port, and connects. The master's machine makes
the world and sends it to the slave; then every move of one side is shown
on the other. Both type a secret number, which protects a saved network
game from being resumed by someone else.</p>"""),
    (35, "The Map Maker", """
<p>Choose <b>Map Maker</b> on the setup screen to draw your own world:
paint terrain with the mouse, found cities, place units, set both capitals,
then check the map and save it. A saved map is played with <b>Play A
Map</b>.</p>"""),
    (36, "Saved Games", """
<p><b>Save Game</b> in the File menu writes the game to a file; autosave
does it for you every turn or every third turn. <b>Play Svd Game</b> on the
setup screen goes on with a saved game.</p>"""),
    (40, "Invalid IP Address", """
<p>The master could not reach the slave at the address typed in the
2-Player Setup. Check that:</p>
<ul>
<li>the address is the slave's own address as its <b>View IP Address</b>
button shows it, four numbers from 0 to 255 separated by points;</li>
<li>the slave has pressed <b>OK</b> and is waiting before the master
connects;</li>
<li>both use the same port, and no firewall blocks it.</li>
</ul>
<p>Start the game again on both machines and connect once more.</p>"""),
    (84, "Tutorial: Your First War", """
<p>Welcome, General. This short course takes you through your first game.
Choose <b>Tutorial</b> on the setup screen to open it again.</p>
<ol>
<li><b>Set up.</b> On the setup screen choose <b>Play A Game</b> against the
<b>Computer</b>, skill 1, a 30 x 30 map, and press <b>BEGIN</b>.</li>
<li><b>Look around.</b> Your capital is the animated city. The radar at the
right shows the whole world ({23}); dark squares are still unexplored.</li>
<li><b>Buy.</b> The buy button reads <b>Buy Infantry $450</b> when the
game begins. Press the buy button, then click your capital ({17}). The new
infantry waits in the city until your next turn.</li>
<li><b>End the turn.</b> When every unit has moved, the game asks whether
to end the turn; <b>E</b> ends it at any time. The computer then moves, and
a new day begins.</li>
<li><b>Move.</b> Your units blink in turn as the current unit. Press
<b>D</b> and click a neutral city nearby: the unit walks there over the
next turns ({31}).</li>
<li><b>Take cities.</b> A land unit that reaches a neutral city takes it;
every city adds to your income ({33}).</li>
<li><b>Win.</b> Build an army and a navy, and take the enemy's capital
({32}).</li>
</ol>"""),
]

CONTENTS_GROUPS = [
    ("Getting Started", [84, 31, 30, 32, 33]),
    ("The Main Window", [10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23, 24]),
    ("Other Ways to Play", [34, 14, 15, 40, 36, 35, 25, 26]),
]

STYLE = """<style>
body { font-family: sans-serif; margin: 12px; }
h1 { color: #1f5f1f; font-size: 18pt; }
h2 { color: #7f1f1f; font-size: 13pt; }
</style>"""


def title_of(number):
    return next(t for n, t, _ in TOPICS if n == number)


def linked(body):
    for n, t, _ in TOPICS:
        body = body.replace("{%d}" % n, '<a href="topic%d.html">%s</a>' % (n, html.escape(t)))
    return body


def page(title, body):
    return ("<html><head><title>%s</title>%s</head><body>\n<h1>%s</h1>\n%s\n"
            '<p><a href="contents.html">Contents</a></p>\n</body></html>\n'
            % (html.escape(title), STYLE, html.escape(title), body.strip()))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_help.py RESOURCES_FOLDER")
    resources = pathlib.Path(sys.argv[1])
    folder = resources / "help"
    folder.mkdir(parents=True, exist_ok=True)
    files = []
    for number, title, body in TOPICS:
        name = "topic%d.html" % number
        (folder / name).write_text(page(title, linked(body)), encoding="utf-8")
        files.append(name)
    groups = ""
    for heading, numbers in CONTENTS_GROUPS:
        items = "".join('<li><a href="topic%d.html">%s</a></li>' % (n, html.escape(title_of(n)))
                        for n in numbers)
        groups += "<h2>%s</h2><ul>%s</ul>\n" % (html.escape(heading), items)
    (folder / "contents.html").write_text(page("Torvane Help", groups), encoding="utf-8")
    files.append("contents.html")
    entries = "".join('    <file alias="%s">help/%s</file>\n' % (f, f) for f in sorted(files))
    (resources / "help.qrc").write_text(
        '<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/help">\n%s  </qresource>\n</RCC>\n'
        % entries, encoding="utf-8")


if __name__ == "__main__":
    main()
