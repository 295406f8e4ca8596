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

# Which pieces count against the oil and what the oil allows, as the gauge
# and the Statistics Report count them; the pages that speak of oil give it
# whole, so none of them tells a different rule.
OIL_RULE = """
<p>Oil users: each city you hold, your capital included, and each
Artillery, Lite Tank, Heavy Tank, Fighter, Bomber, Heavy Bomber, Transport
Chopper, Appache', Destroyer, Submarine, Transport, Invasion Craft,
Cruiser, Aircraft Carrier, Battleship and ICBM Sub; each counts as one.
These use no oil: Infantry, Engineer, Spy, Tactical Missile, Nuclear
Missile, Mine, Air Base, Oil Rig and Patriot. Your oil capacity is 5 plus
the oil of each of your Oil Rigs; a rig pumps what its oil field holds. A
side that holds only its capital reads Oil Status = 1/5, the capital being
its one oil user; an Oil Rig on a field of 10 oil makes it Oil Status =
1/15.</p>"""

# How a unit gets out of a city or container and how a sleeping one inside is
# woken, as the walk, the sighting at the turn's start, the information window
# and the map's clicks do it; the Units and Orders pages give it whole, so
# neither tells it differently.
RIDERS = """
<p>A unit inside a city, an Air Base, a Transport, an Invasion Craft, a
Transport Chopper, an Aircraft Carrier or an ICBM Sub is a rider. A rider
whose orders are None blinks as the current unit in its turn like any other
unit, and it leaves by its own move: a land unit aboard a Transport goes
ashore with a step onto a land square beside it (an arrow key, the keypad
or a click on that square). <b>L</b> only loads, and only in a city.</p>
<p>A sleeping rider (on sentry) wakes as any sleeping unit does: when an
enemy comes into sight at the start of your turn, a unit of yours that sees
it wakes, its orders become None and it blinks as the current unit in its
turn. Where several of your pieces see the same enemy, at most one of them
wakes, and none when one of your cities sees it. Otherwise a sleeping rider
waits for you. To wake it on your turn, right-click its city or container;
in the information window click the picture in its top left corner, choose
the unit in the list that opens and press <b>Activate Unit</b> (or
double-click the unit). Its orders become None and it is the current unit;
one with no moves left this turn says so and moves next turn. A Shift and
right click on a unit of yours wakes the top unit of its square the same
way: on a loaded Transport or Carrier that is the container itself, never a
rider.</p>"""

# (number, title, body). The body is HTML; {N} becomes a link to topic N.
TOPICS = [
    (10, "The Map", """
<p>The large picture in the middle of the main window is the map. Green's
and Red's cities, units and structures stand on land, sea, forest,
mountains, wasteland and oil fields. Squares no unit of yours has seen stay
dark until one comes near.</p>
<p>The current unit blinks. A left click anywhere on the map, on another
unit of yours too, steps the current unit one square toward the click,
however far away you click; a click on the current unit itself does
nothing. To make a unit of yours the current unit, hold Shift and
right-click it. For a unit inside a city or a container, right-click the
city or container; in the information window click the picture in its top
left corner, choose the unit in the list that opens and press
<b>Activate Unit</b> ({31}).</p>
<p>While the current unit stands on a city's square, its picture covers the
city's: a right click there shows that unit, not the city. Press <b>N</b>
(done for this turn) or <b>W</b> (wait) and the walk passes on to your next
unit; once the city's own picture shows again, right-click it to reach the
units inside. When the current unit is itself a Transport, an Invasion
Craft, a Transport Chopper, an Aircraft Carrier or an ICBM Sub, the picture
in its own information window lists the units in the city as well.</p>
<p>Right-click any square to read what stands there in the information
window. While you give a destination or a patrol, the next
click on the map picks the square ({31}).</p>"""),
    (11, "The Scroll Bars", """
<p>The bar at the left of the map moves the view up and down, the bar under
it left and right. The radar ({23}) and the strategic map ({53}) move the
view in one step.</p>"""),
    (12, "The Help Button", """
<p>The small <b>?</b> button in the corner between the scroll bars asks for
help on one control: press it, then click any control of the main window
and its page opens here. The click only opens help; the control does
nothing. Escape leaves the help mode without a page.</p>
<p>The <b>Help</b> menu holds <b>Contents</b>, which opens this book at its
contents, and <b>About</b>, which shows the game's version beside the map
while the game goes on.</p>"""),
    (13, "The Info Bar", """
<p>The text box under the map tells what is happening: the current unit's
name, strength, moves and fuel, the results of attacks, and in the
computer's turn what it is thinking. The newest line is always on top.</p>"""),
    (14, "Chat", """
<p>In a two-player game ({34}) the box under the info bar sends a line to
your opponent when you press Enter. Enter also gives the keys back to the
map: what you type next is taken as orders ({31}), not as a new line, so on
your turn <b>N</b>, <b>W</b> or <b>H</b> acts on the current unit and
<b>K</b> or <b>E</b> opens its question. Click the box to type another
line. When a line arrives the <b>Read/Clear Message</b> button blinks;
press it to read the lines and clear them.</p>"""),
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
reason, when your funds are too low, or when the unit uses oil and your oil
users already reach your oil capacity ({22}). At a purchase your ICBM
Subs are left out of your oil users, though the Oil Status line under the
oil gauge and the Statistics Report count them: with one ICBM Sub among
them the gauge may read Oil Status = 5/5, and you can still buy a unit
that uses oil. An ICBM Sub is bought only in a city at
least 11 squares from the enemy capital, and in a two-player game each side
may buy only a few Invasion Crafts, more on larger maps.</p>""" + OIL_RULE),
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
<p>The line under the gauge reads Oil Status = your oil users / your oil
capacity; the black bar shows the oil still free, the white bar the oil in
use. The Statistics Report ({51}) counts the same: "You have ... oil
consuming units" and "Your oil capacity is ... units".</p>""" + OIL_RULE + """
<p>A unit that uses oil is bought only while some oil is free; at a
purchase your ICBM Subs are not counted ({17}). Build Oil Rigs on oil
fields with engineers to buy more; right-click an oil field to read its
Oil Value.</p>"""),
    (23, "The Radar", """
<p>The small map shows the whole world at a glance, with the part in view
framed. Click it to move the view there.</p>"""),
    (24, "Updating the Radar", """
<p>The radar is a snapshot: it is drawn when a game starts or is resumed,
when the map maker starts or loads a map, and at the end of the war; moves,
attacks and the change of day do not redraw it. Press <b>Update</b> to draw
it again as the map stands now.</p>
<p>The radar and its <b>Update</b> button are shown unless the map has more
than 120 columns and more than 120 rows: a 120 x 120 map shows them, a
121 x 121 map and every larger one hides them for the whole game, in the
map maker too. The strategic map ({53}) shows the whole world on a map of
any size.</p>"""),
    (25, "The Map Maker's Palette", """
<p>In the map maker ({35}) the palette in the General's Desk holds ten
tiles: <b>Clear</b>, <b>Forest</b>, <b>Mountain</b>, <b>Water</b>,
<b>Water Oil</b>, <b>Land Oil</b>, <b>Neu City</b> (a neutral city),
<b>Grn City</b>, <b>Red City</b> and <b>Delete</b>. Each mouse button
carries one of them: click a tile with the left button to put it on the
left button (the yellow frame, named under <b>Left Btn</b>), with the right
button to put it on the right button (the white frame, under
<b>Right Btn</b>). The right button never carries Delete.</p>
<ul>
<li><b>Terrain.</b> Click a square with the button that carries the
terrain, or hold the button down and drag over the map. Dragging paints
only squares that hold nothing. The grey border ring stays as it is. A new
oil field holds 10 oil.</li>
<li><b>Cities.</b> Click a Clear square that holds nothing. A new city gets
a name drawn at random and the value 150. A map holds at most 190
cities.</li>
<li><b>Units.</b> Click the <b>Land</b>, <b>Air</b> or <b>Sea</b> picture
(a left click for the next unit of its kind, a right click for the one
before): the left button now places that unit. The <b>Green</b> and
<b>Red</b> options under the pictures choose whose units it places. Land
units stand on land, sea units on Water, aircraft anywhere inside the
border. A unit clicked onto a city, transport or carrier of its own side
goes inside when it fits. A refused placement tells why in an "ERROR!"
box.</li>
<li><b>Delete.</b> With Delete on the left button, click a city or unit: it
is removed with everything inside it.</li>
</ul>
<p>Hold Shift while you click to change a value: Shift and a right click on
a city sets its value (75 to 999), Shift and a left click on a city its
name (up to 15 characters), Shift and a right click on an oil field its oil
(5 to 99). A right click without Shift on a city or unit tells what it
is. The info bar shows the row and column of every square you click.</p>"""),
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
unit.</p>""" + RIDERS),
    (31, "Orders and Keys", """
<p>Give the current unit an order with a key or the Orders menu:</p>
<ul>
<li><b>D</b> destination: click the square to go to. <b>P</b> patrol,
<b>X</b> explore, <b>H</b> home to the nearest city. A dark, unexplored
square is refused as a destination or a patrol point with "UNEXPLORED
TERRITORY!", and the unit's orders become None.</li>
<li><b>S</b> sentry, <b>W</b> wait, <b>N</b> done for this turn,
<b>C</b> centre the map on the unit, <b>A</b> activate: tells how to
wake a unit (hold Shift and right-click it).</li>
<li><b>L</b> load units into a container: when a Transport, an Invasion
Craft, a Transport Chopper, an Aircraft Carrier or an ICBM Sub standing in
a city is the current unit, <b>L</b> opens the loading screen with the units
there that it takes. A container bought this turn has no moves until your
next turn, and neither the walk nor activating it makes it the current unit
before then: load it on your next turn. At sea a land unit boards a
Transport or an Invasion Craft by stepping onto it from a square beside it
(an arrow key, the keypad or a click on it), when there is room.</li>
<li><b>B</b> build (engineers), <b>M</b> lay mines, <b>K</b> remove one of
your units.</li>
<li>The arrow keys and the keypad move one square at a time.</li>
<li><b>E</b> asks whether to end your turn: press <b>End Turn</b> to end
it, or <b>Buy Units</b> to go on with it.</li>
</ul>
<p>Units with standing orders move by themselves at the start of each
turn; the others wait for you. A unit moving by itself on <b>D</b>,
<b>P</b>, <b>X</b> or <b>H</b> stops as soon as it sights a city or an enemy
piece that the map was not showing: its orders become None and it waits
for you.</p>""" + RIDERS),
    (32, "Combat", """
<p>Move a unit onto an enemy to attack. Each attack rolls 1 to 10 against a
hit number that depends on the attacker and the defender; forest, mountains
and cities give cover. Units gain experience from their battles. A city is
taken by a land unit once its defence is gone.</p>"""),
    (33, "Cities and Income", """
<p>Every city you hold pays income each day; neutral cities can be taken.
Your capital sets the efficiency of all your income. If your capital falls,
the war is lost ({56}).</p>"""),
    (34, "The Two-Player Game", """
<p>Two players on two machines connected over a network. One machine is
the slave: it plays Red and waits. The other is the master: it plays Green,
connects to the slave, makes the world from its own setup screen and sends
it to the slave. Then every move of one side is shown on the other. The
slave starts first.</p>
<h2>On the slave's machine (Red)</h2>
<ol>
<li>On the setup screen type your name, choose <b>Play A Game</b> and the
opponent <b>Human</b>, and press <b>BEGIN</b>. The
<b>2-Player Setup</b> opens.</li>
<li>Choose <b>Slave Player</b>. Set the port in <b>Slave Port#:</b> (type
it, or use the arrows beside the box). Press <b>View IP Address</b> to see
this machine's address, and tell the master the address and the
port.</li>
<li>Type a secret number from 1 to 25000 in the box that reads
"Secret-Number" and keep it: you need it again to resume the game
({37}).</li>
<li>Press <b>Begin</b>. The machine waits for the master.</li>
</ol>
<h2>On the master's machine (Green)</h2>
<ol>
<li>On the setup screen type your name, choose <b>Play A Game</b>,
<b>Human</b>, the map size and the other options, and press
<b>BEGIN</b>.</li>
<li>In the 2-Player Setup choose <b>Master Player</b>. Type the slave's
address in the box that reads "Enter-Remote-IP#" and the slave's port in
<b>Slave Port#:</b>.</li>
<li>Type your own secret number, 1 to 25000, and keep it.</li>
<li>Press <b>Begin</b>. The master connects and sends the world.</li>
</ol>
<p><b>Cancel</b> closes the 2-Player Setup and goes back to the setup
screen. If the master cannot reach the slave, read {40}. Green moves first
every day. The players can chat ({14}) and test the connection ({15}). If
the connection is lost during the war, both programs end ("DISCONNECTED!").
Only the master saves a two-player game; {37} tells how both players resume
it.</p>"""),
    (35, "The Map Maker", """
<p>The map maker builds a world of your own, to play later against the
computer or a human.</p>
<ol>
<li>On the setup screen click <b>Change Map Size</b> until the size you
want shows (a left click makes the map larger, a right click smaller; 30 x
30 to 300 x 300). Choose <b>Map Maker</b> and press <b>BEGIN</b>.</li>
<li>The map maker opens on a map of water inside a grey border ring. The
General's Desk holds the palette instead of the buy button and the
funds.</li>
<li>Paint land and oil fields, found cities and place both sides' units
with the palette ({25}).</li>
<li>Make one Green and one Red city the capitals with <b>Tools</b> &gt;
<b>Set Capital</b> ({61}).</li>
<li>Check the map with <b>Tools</b> &gt; <b>Check For Errors</b> ({62}) and
mend what the report names.</li>
<li>Save it with <b>File</b> &gt; <b>Save Map</b>, then play it with
<b>Play A Map</b> on the setup screen ({63}).</li>
</ol>
<p>The map maker has two menus, <b>File</b> and <b>Tools</b>. Nobody has a
turn in it: the order keys do nothing.</p>"""),
    (36, "Saving and Resuming a Game", """
<h2>Saving</h2>
<ul>
<li><b>File</b> &gt; <b>Save Game</b> asks for a name ("Enter A Name For
The Saved Game") and writes the game to a .tvg file in the SavedGames
folder of the game's data folder ($TORVANE_HOME when it is set, else
~/.local/share/Torvane).</li>
<li><b>File</b> &gt; <b>AutoSave</b> &gt; <b>Every Turn</b>,
<b>Every 3rd Turn</b> or <b>Off</b>. Autosave writes Autosave.tvg in the
same folder without asking. A game against the computer autosaves after
each of the computer's turns, with Every 3rd Turn only after days 3, 6,
9 and so on; a two-player game autosaves on the master at the start of
each of its turns from day 2 on. The game remembers the choice for the
next games.</li>
<li>Leaving the game (<b>File</b> &gt; <b>Exit</b>, then Yes, or the
window's close box) offers the save dialog once more; Cancel there leaves
without saving.</li>
</ul>
<h2>Resuming a game against the computer</h2>
<ol>
<li>On the setup screen choose <b>Play Svd Game</b> and press
<b>BEGIN</b>.</li>
<li>In "Select A Saved Game To Play" choose the saved game (Autosave.tvg
for the last autosave) and open it.</li>
<li>The game goes on from the day it was saved, with the map, skill and
options it was started with.</li>
</ol>
<p>A game against the computer that has ended cannot be resumed from any
of its saves, the earlier ones as well as the last: the whole map was shown
at its end, and the game register in the data folder keeps that the war is
over. The game says "GAME OVER!" and closes. A saved two-player game is
resumed on both machines: read {37}.</p>"""),
    (37, "Resuming a Two-Player Game", """
<p>Only the master's machine saves a two-player game: on the slave
<b>Save Game</b> and <b>AutoSave</b> are switched off. The saved game keeps
a code of each player's secret number, so each player types again the
number typed on that machine when the game began. As for a new game ({34}), the slave
starts first.</p>
<h2>On the slave's machine (Red): first</h2>
<ol>
<li>On the setup screen type your name again, choose <b>Play A Game</b>
and the opponent <b>Human</b>, and press <b>BEGIN</b>, exactly as for a new
game: the name typed now is the one the game keeps for Red on both
machines. The slave chooses no file: the master sends it the saved
world.</li>
<li>In the 2-Player Setup choose <b>Slave Player</b> and set the port in
<b>Slave Port#:</b>.</li>
<li>Type the secret number you typed when the game began.</li>
<li>Press <b>Begin</b>. The machine waits for the master.</li>
</ol>
<h2>On the master's machine (Green): second</h2>
<ol>
<li>On the setup screen choose <b>Play Svd Game</b> and press
<b>BEGIN</b>.</li>
<li>In "Select A Saved Game To Play" choose the saved two-player game
(Autosave.tvg for the last autosave) and open it. The 2-Player Setup
opens over the setup screen.</li>
<li>Choose <b>Master Player</b>, type the slave's address and port.</li>
<li>Type the secret number you typed when the game began.</li>
<li>Press <b>Begin</b>.</li>
</ol>
<p>The master sends the saved world to the slave row by row; then both play
on from the day and the turn at which the game was saved. A wrong number
ends the game with "INVALID SECRET CODE": the master's own number is
checked before it connects, and a wrong number on the slave ends both
programs.</p>
<p>A new game on a map from the map maker against a human starts the same
way, except that the master chooses <b>Play A Map</b> and the map, and any
secret number from 1 to 25000 will do ({63}).</p>"""),
    (40, "Invalid IP Address", """
<p>The master could not reach the slave at the address typed in the
2-Player Setup. Check that:</p>
<ul>
<li>the address is the slave's own address as its <b>View IP Address</b>
button shows it, four numbers from 0 to 255 separated by points;</li>
<li>the slave has pressed <b>Begin</b> and is waiting before the master
connects;</li>
<li>both use the same port, and no firewall blocks it.</li>
</ul>
<p>Start the game again on both machines and connect once more.</p>"""),
    (50, "The Reports Menu", """
<p>The <b>Reports</b> menu opens these windows at any time of the game,
also during the other side's turn:</p>
<ul>
<li><b>Statistics Report</b>: the game's settings, your score and your
economy ({51}).</li>
<li><b>Units Report</b>: for each kind of unit, city and structure, how
many your side has bought (Purchased), holds now (Have) and has lost
(Lost), and how many of the enemy's it has destroyed (Killed). Units riding
in transports and standing in cities count as held.</li>
<li><b>Sleeping Units Report</b>: every unit of yours on sentry (<b>S</b>,
{31}) with its Row/Col and its strength, now and at full strength; "You
have no sleeping units" when there is none.</li>
<li><b>Strategic Map</b>: the whole world in one window ({53}).</li>
<li><b>Hall Of Fame</b>: the five best generals ({54}).</li>
</ul>
<p>A report opens in the report window, which closes as soon as you click
outside it; a second report replaces the first. The reports show your own
side: in a two-player game the slave's reports show Red.</p>"""),
    (51, "The Statistics Report and Your Score", """
<p><b>Reports</b> &gt; <b>Statistics Report</b> shows the map size and the
options of the game, the skill level (N/A in a two-player game), the day
("Turn Number"), your current score ("Curnt Score") and, in a two-player
game, your opponent's ("Oppnt Score"), both sides' economic efficiency,
your oil users and oil capacity, your cities, your income and what your
cities are worth, and how often each side has hit the other. A game on a
map from the map maker also names the map's creator; a saved game does
not keep the creator, so once such a game is saved and resumed the report
no longer names it. The same report shows the final score when the war
ends.</p>
<h2>The score</h2>
<ul>
<li>The map: 500,000 points on a 30 x 30 map, more on larger maps in
proportion to their squares (2,000,000 at 60 x 60).</li>
<li>Less the time, which costs more every day: 30 points on day 1, 8,997
on day 10, 50,092 on day 20, 484,697 on day 50. Win quickly.</li>
<li>Plus your economy: your daily income at your capital's efficiency.</li>
<li>Less four times your losses, each lost unit weighed by its kind:
Infantry, Engineer and Mine 2; Artillery, every aircraft and the Tactical
Missile 3; Spy, Lite Tank and Nuclear Missile 4; Heavy Tank 6; Transport 7;
Destroyer 12; Invasion Craft 14; Cruiser and Aircraft Carrier 18;
Submarine and ICBM Sub 21; Battleship 24. One lost Battleship costs 96
points, one Infantry 8.</li>
<li>Plus 8,300.</li>
</ul>
<p>For example, a war won on day 10 of a 30 x 30 map with no losses and an
income of 500 at full efficiency scores 499,802. A war lost against the
computer scores only its economy, with your capital in ruins: its
efficiency is down to 47%, so what the cities you still hold are worth
counts at 47% twice. In the Statistics Report your income ("Income Amt") is
47% of what your cities are worth ("City $Amt"), and the score ("Curnt
Score") is 47% of that income, each rounded down. Cities worth $300 give an
income of $141 and a score of 66; cities worth $500 an income of $235 and a
score of 110. The score is 0 when your capital was your last city. A won
game whose score earns a place enters the hall of fame ({54}).</p>"""),
    (53, "The Strategic Map", """
<p><b>Reports</b> &gt; <b>Strategic Map</b> opens the whole world in one
window beside the map: Green's pieces in dark green, Red's in red,
neutral cities in white, oil fields in black and unexplored squares
dark. Click a
place on it to bring the main map there; while you choose a destination
(<b>D</b>, {31}) the click picks the destination instead.</p>
<ul>
<li><b>Settings</b> &gt; <b>Information</b> chooses what it shows:
<b>Detailed</b> (forest and mountains in their own colours),
<b>Normal</b>, <b>Units Only</b>, <b>Terrain Only</b>, <b>Known Oil</b>
or <b>Sleeping Units</b> (your units on sentry, also those in cities and
transports).</li>
<li><b>Settings</b> &gt; <b>Refresh</b> draws it again with the latest
moves.</li>
<li><b>Settings</b> &gt; <b>Window Status</b> keeps it
<b>Always On Top</b> of the main window, or <b>Normal</b>.</li>
<li><b>Size</b> draws it larger or smaller, as far as the screen
allows.</li>
</ul>"""),
    (54, "The Hall of Fame", """
<p><b>Reports</b> &gt; <b>Hall Of Fame</b> shows the five best generals
who played on this computer, with their PLAYERS name, SKILL, SCORES, MAP
SIZE, TURNS and DATE. Press <b>OK</b> to close it.</p>
<p>The table is ranked by skill first and score second: a win at skill 6
ranks above every win at skill 5. A two-player game counts as skill 0. A
score that only equals one in the table does not pass it.</p>
<p>When you win the war ({56}) and your score earns a place, the hall of
fame opens for your name: "Great job! You have earned the right to place
your name amoungst the top 5 generals." Your name from the setup screen
stands in the name box; change it if you like (up to 15 characters) and
press <b>OK</b> or Enter. The entry is saved, the lowest of a full table
drops out, and the table shows your place. Closing the window with its
close box instead saves nothing.</p>
<p>The table is kept in Torvane.ini in the game's data folder.</p>"""),
    (55, "Preferences", """
<p>The <b>Preferences</b> menu sets how the game sounds and how fast your
units move. The game remembers each choice, with the autosave choice, for
the next games.</p>
<ul>
<li><b>Sound</b>: <b>All Sounds On</b>; <b>Speech Off</b> silences your
units' spoken answers; <b>Movement Off</b> silences the sounds of moving
units (both may be checked); <b>All Sounds Off</b> silences everything.
Choose All Sounds On to hear everything again.</li>
<li><b>Midi Music</b>: <b>Off</b>, or one of four pieces,
<b>Selection 1</b>, <b>Selection 2</b>, <b>Selection 3</b> or
<b>Selection 4</b>, played over and over. The mark
of the last choice is kept, but in a new game the music begins only when
you choose a selection. Where the computer has no sound device the music
stays silent.</li>
<li><b>Auto Movement</b>: <b>Slow</b>, <b>Medium</b>, <b>Fast</b> or
<b>Very Fast</b>, the speed of your units moving by themselves on
destinations, patrols and explorations.</li>
</ul>
<p>Autosave is chosen under <b>File</b> &gt; <b>AutoSave</b> ({36}).</p>"""),
    (56, "Surrender and the End of the War", """
<p>The war ends when a capital falls: the side whose capital is taken or
destroyed has lost.</p>
<p>To give up, choose <b>Orders</b> &gt; <b>Surrender</b> and answer Yes to
"Are you sure you want to surrender?": your capital falls and you lose. In
a two-player game the notice goes to your opponent, whose machine
announces your surrender, and your capital falls when it answers.</p>
<p>At the end of the war:</p>
<ol>
<li>The winner sees "VICTORY FOR" and the winner's name, the loser "DEFEAT
FOR" and the loser's name, each with its own music. Close the window.</li>
<li>When the winner's score earns a place, the hall of fame asks for the
winner's name ({54}).</li>
<li>The whole map is shown, buying stops and the Statistics Report shows
the final score ({51}). Close it.</li>
<li>The credits roll over the map; a click on them stops them.</li>
</ol>
<p>The reports still open after the end. Leave with <b>File</b> &gt;
<b>Exit</b>; a game against the computer that has ended cannot be resumed
from any of its saves, not only the last ({36}).</p>"""),
    (61, "The Map Maker's Tools", """
<p>The <b>Tools</b> menu of the map maker ({35}):</p>
<ul>
<li><b>Fill To</b> &gt; <b>Clear</b>, <b>Forest</b>, <b>Mountains</b> or
<b>Water</b>: every square inside the border that holds nothing becomes
that terrain, empty oil fields too. Squares with cities or units keep their
terrain.</li>
<li><b>Set Capital</b> &gt; <b>Green</b> or <b>Red</b>, then click a city
of that colour: it becomes the capital, and the old capital of that colour
an ordinary city. A click anywhere else cancels.</li>
<li><b>Change A City Value</b>, <b>Change A City Name</b> and
<b>Change An Oil Value</b> show in the info bar which Shift click does it
({25}).</li>
<li><b>Check For Errors</b>: the map checks ({62}).</li>
<li><b>Map Statistics</b>: the map's creator, each side's cities with their
values, the oil fields, and how much of the map each terrain covers.
<b>Units Summary</b>: how many units of each kind each side has. These two
reports name Green's side "Red", Red's side "Black" and the neutral cities
"White".</li>
<li><b>Strategic Map</b>: the whole map in one window. Its
<b>Settings</b> &gt; <b>Copy Terrain</b> copies a block of terrain: drag
with the left button from the block's upper left to its lower right
corner, drag the red block that appears to its new place and answer Yes to
"Would you like to accept these changes?". Only terrain is copied; cities
and units in the new place are removed.</li>
</ul>"""),
    (62, "Checking a Map", """
<p>A map is saved only when it keeps these rules. <b>Tools</b> &gt;
<b>Check For Errors</b> tests them all and names, in its "Map Error
Summary", every rule the map breaks; "No errors were found." means the map
can be saved.</p>
<ol>
<li>Both capitals are set (<b>Set Capital</b>, {61}).</li>
<li>The oil fields, on land and at sea, hold at least 3 oil for each city,
neutral cities and capitals included.</li>
<li>There are at least 3 Water Oil fields, and one for every five cities
on a map of 20 cities or more.</li>
<li>A ship can sail from Green's capital to Red's.</li>
<li>The capitals stand at least half the map's width apart: 15 squares on a
30 x 30 map.</li>
<li>Each capital has a Land Oil field within 3 squares that its land units
can walk to.</li>
<li>There is at least one city for every five columns: 6 on a 30 x 30
map.</li>
</ol>
<p>On a large map the search for the sea route may take up to a
minute.</p>"""),
    (63, "Saving a Map and Playing It", """
<h2>Saving a map</h2>
<ol>
<li>Choose <b>File</b> &gt; <b>Save Map</b>. The map is checked first; a
map that breaks a rule is not saved ({62}).</li>
<li>The first time a map is saved, type your name, up to 15 characters,
in "ENTER YOUR NAME": it is kept with the map as its creator and can never
be changed.</li>
<li>Name the file in "Enter A Name For The Map". Maps are .tvm files in the
Maps folder of the game's data folder ($TORVANE_HOME when it is set, else
~/.local/share/Torvane).</li>
</ol>
<p><b>File</b> &gt; <b>Load Map</b> opens a saved map again to change it.
<b>File</b> &gt; <b>Exit</b> leaves the map maker and offers the save
dialog once more (Cancel leaves without saving); a map saved there is not
checked, so save your finished map with Save Map.</p>
<h2>Playing a map against the computer</h2>
<ol>
<li>On the setup screen choose <b>Play A Map</b>, the opponent
<b>Computer</b> and the skill level, and press <b>BEGIN</b>.</li>
<li>In "Select A Map To Play" choose the map and open it.</li>
</ol>
<p>The war begins on day 1 with the map's cities, capitals, units and
funds, at the map's own size. The Statistics Report names the map's
creator until the game is saved and resumed: a saved game does not keep it
({51}).</p>
<h2>Playing a map against a human</h2>
<p>The slave starts first, as for any two-player game: <b>Play A Game</b>,
<b>Human</b>, <b>BEGIN</b>, then <b>Slave Player</b>, the port, a secret
number and <b>Begin</b> ({34}). Then the master chooses <b>Play A Map</b>
and <b>Human</b>, presses <b>BEGIN</b>, chooses the map and, in the
2-Player Setup, <b>Master Player</b>, the slave's address and port, a
secret number and <b>Begin</b>. Any secret number from 1 to 25000 will
do when a game on a map starts; the numbers typed now are the ones to type
to resume it later ({37}).</p>"""),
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
to end the turn: press <b>End Turn</b>. <b>E</b> asks the same question at
any time. The computer then moves, and a new day begins.</li>
<li><b>Move.</b> Your units blink in turn as the current unit. Press
<b>D</b> and click a neutral city nearby: the unit walks there over the
next turns ({31}). It stops on the way, its orders None, when it sights a
city or an enemy the map was not showing: press <b>D</b> again.</li>
<li><b>Take cities.</b> A neutral city defends itself: its strength is 5,
and it fires back. Only Infantry, a Lite Tank or a Heavy Tank can attack
it, by moving onto it. Each attack is one roll of the die: 3 or more hits
and takes 2 from the city's strength; 1 or 2 misses, and the city hits back
for 2, which kills an Infantry at once. The third hit takes the city, and
every city adds to your income ({32}, {33}).</li>
<li><b>Win.</b> Build an army and a navy, and take the enemy's capital
({32}, {56}).</li>
</ol>"""),
]

CONTENTS_GROUPS = [
    ("Getting Started", [84, 31, 30, 32, 33, 56]),
    ("The Main Window", [10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23, 24]),
    ("Reports and Preferences", [50, 51, 53, 54, 55]),
    ("Saving and Resuming", [36, 37, 26]),
    ("The Two-Player Game", [34, 14, 15, 40]),
    ("The Map Maker", [35, 25, 61, 62, 63]),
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
