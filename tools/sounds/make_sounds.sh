#!/usr/bin/env bash
# Makes the game's 74 numbered wave sounds: effects synthesized with sox,
# the spoken unit acknowledgements (48 to 68) with espeak-ng. 22050 Hz,
# mono, 16 bit. The output is committed, so the game's build never runs this.
#
#   tools/sounds/make_sounds.sh [OUT_DIR]     (default: src/resources/sounds)
#
# Needs sox, espeak-ng and bc. sox runs in repeatable mode without dither, so
# a re-run gives the same files.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../src/resources/sounds}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SOX=(sox -R -D)
FMT=(-r 22050 -c 1 -b 16)

# part NAME SECONDS SYNTH-ARGS... [-- EFFECTS...]: one synthesized piece.
part() {
    local name=$1 len=$2
    shift 2
    local synth=() effects=()
    while (($#)); do
        if [[ $1 == -- ]]; then
            shift
            effects=("$@")
            break
        fi
        synth+=("$1")
        shift
    done
    "${SOX[@]}" -n "${FMT[@]}" "$work/$name.wav" synth "$len" "${synth[@]}" gain -10 ${effects[@]+"${effects[@]}"}
}

# gap NAME SECONDS: silence.
gap() { "${SOX[@]}" -n "${FMT[@]}" "$work/$1.wav" trim 0 "$2"; }

# join NAME PARTS...: the parts one after another.
join() {
    local name=$1
    shift
    "${SOX[@]}" $(printf "$work/%s.wav " "$@") "$work/$name.wav"
}

# mix NAME PARTS...: the parts played together.
mix() {
    local name=$1
    shift
    "${SOX[@]}" -m $(printf "$work/%s.wav " "$@") "$work/$name.wav"
}

# finish PIECE FILE [LEVEL]: normalise to LEVEL dBFS (default -3) into the output.
finish() { "${SOX[@]}" "$work/$1.wav" "${FMT[@]}" "$out/$2" gain -n "${3:--3}"; }

# Building blocks ---------------------------------------------------------

# An explosion: a crack and a rumble of the given length and darkness.
boom() {
    local name=$1 len=$2 cutoff=$3
    part "$name-crack" 0.06 whitenoise -- fade 0 0.06 0.05
    part "$name-body" "$len" brownnoise -- lowpass "$cutoff" lowpass "$cutoff" fade 0.005 "$len" "$(echo "$len * 0.9" | bc)"
    mix "$name" "$name-crack" "$name-body"
}

# A gunshot crack.
shot() { part "$1" 0.07 whitenoise -- highpass 600 fade 0 0.07 0.065; }

# Footsteps: n soft thuds.
steps() {
    local name=$1 n=$2 cutoff=$3 pace=$4
    part "$name-step" 0.05 brownnoise -- lowpass "$cutoff" fade 0 0.05 0.045
    gap "$name-pause" "$pace"
    local seq=()
    for ((i = 0; i < n; i++)); do seq+=("$name-step" "$name-pause"); done
    join "$name" "${seq[@]}"
}

# Effects -----------------------------------------------------------------

part pop 0.07 pluck 880 -- fade 0 0.07 0.06
finish pop Pop.wav -8

part softpop 0.05 sine 620 -- fade q 0.003 0.05 0.045
finish softpop SoftPop.wav -12

part sel1 0.05 sine 700 -- fade 0 0.05 0.01
part sel2 0.06 sine 1050 -- fade 0 0.06 0.03
join select sel1 sel2
finish select SelectUnit.wav -8

part ching1 0.08 square 180 -- lowpass 900 fade 0 0.08 0.07
part ching2 0.55 pluck 2637 pluck 3136 pluck 3951 -- fade 0 0.55 0.5
join purchase ching1 ching2
finish purchase Purchase.wav

part error 0.3 square 110 square 117 -- lowpass 1500 fade 0 0.3 0.04
finish error Error.wav -4

part ring1 0.35 sine 880 sine 1320 -- tremolo 22 90 fade 0 0.35 0.05
gap ring-gap 0.12
join ring ring1 ring-gap ring1
finish ring Ring.wav -5

for n in C4:261.6 E4:329.6 G4:392 C5:523.3; do
    part "fan-${n%%:*}" 0.18 pluck "${n##*:}" pluck "$(echo "${n##*:} * 2" | bc)" -- fade 0 0.18 0.05
done
part fan-end 0.6 pluck 523.3 pluck 659.3 pluck 784 -- fade 0 0.6 0.5
join startup fan-C4 fan-E4 fan-G4 fan-C5 fan-end
finish startup Startup.wav

part ack1 0.07 sine 1200 -- fade 0 0.07 0.01
gap ack-gap 0.04
join acknowledge ack1 ack-gap ack1
finish acknowledge Acknowledge.wav -8

part miss 0.4 pinknoise -- highpass 700 lowpass 3000 fade q 0.08 0.4 0.3
finish miss Miss.wav -6

part knock 0.09 pluck 180 brownnoise -- lowpass 1200 fade 0 0.09 0.08
gap knock-gap 0.14
join build knock knock-gap knock knock-gap knock
finish build Build.wav

part click 0.03 whitenoise -- highpass 2000 fade 0 0.03 0.025
gap click-gap 0.05
part repair-tone 0.25 sine 600-1200 -- fade 0 0.25 0.05
join repair click click-gap click click-gap click click-gap click repair-tone
finish repair Repair.wav -4

part loading 0.22 brownnoise -- lowpass 400 fade 0 0.22 0.18
finish loading Loading.wav

part fuel-beep 0.12 square 880 -- lowpass 3000 fade 0 0.12 0.01
gap fuel-gap 0.08
join lowfuel fuel-beep fuel-gap fuel-beep fuel-gap fuel-beep
finish lowfuel LowFuel.wav -5

part sighting 0.6 sine 1500 -- fade 0 0.6 0.55 echo 0.8 0.7 90 0.4
finish sighting Sighting.wav -4

part bell 0.45 pluck 740 pluck 1110 pluck 1480 -- fade 0 0.45 0.4
join fightbell bell bell
finish fightbell FightBell.wav

part msg1 0.1 sine 660 -- fade 0 0.1 0.02
part msg2 0.15 sine 990 -- fade 0 0.15 0.1
join message msg1 msg2
finish message Message.wav -8

# Movement (17 to 25)
steps manmove 3 300 0.11
finish manmove ManMove.wav -6
steps spymove 4 900 0.07
finish spymove SpyMove.wav -12
part shipmove 0.8 brownnoise -- lowpass 250 tremolo 5 40 fade 0.1 0.8 0.3
finish shipmove ShipMove.wav -6
part tankmove 0.8 brownnoise square 45 -- lowpass 400 tremolo 12 60 fade 0.05 0.8 0.3
finish tankmove TankMove.wav -5
part planemove 0.9 pinknoise -- highpass 900 fade 0.3 0.9 0.4
finish planemove PlaneMove.wav -6
part choppermove 0.9 brownnoise -- lowpass 500 tremolo 14 100 fade 0.1 0.9 0.3
finish choppermove ChopperMove.wav -5
part missilemove 0.7 whitenoise -- highpass 2000 fade 0.05 0.7 0.3
finish missilemove MissileMove.wav -9
part destmove 0.7 brownnoise -- lowpass 450 tremolo 9 50 fade 0.1 0.7 0.3
finish destmove DestMove.wav -6
part submove 0.8 brownnoise sine 60 -- lowpass 180 tremolo 3 60 fade 0.2 0.8 0.3
finish submove SubMove.wav -6

part splash 0.5 whitenoise -- lowpass 1500 fade 0.01 0.5 0.45
finish splash Splash.wav -5

# Attacks (27 to 41)
shot crack
gap burst-gap 0.08
join infatak crack burst-gap crack burst-gap crack
finish infatak InfAtak.wav
part clang 0.3 pluck 1200 pluck 1800 -- fade 0 0.3 0.25
join engatak crack clang
finish engatak EngAtak.wav
boom artatak 0.7 180
finish artatak ArtAtak.wav
boom lttankatak 0.45 300
finish lttankatak LtTankAtak.wav
boom tankatak 0.7 220
finish tankatak TankAtak.wav
gap mg-gap 0.03
join fighteratak crack mg-gap crack mg-gap crack mg-gap crack mg-gap crack mg-gap crack mg-gap crack
finish fighteratak FighterAtak.wav
part whistle 0.5 sine 1500-500 -- fade 0 0.5 0.02
boom bomb 0.6 200
join bomberatak whistle bomb
finish bomberatak BomberAtak.wav
boom hvybomb1 0.4 250
boom hvybomb2 0.4 200
boom hvybomb3 0.8 150
join hvybomberatak whistle hvybomb1 hvybomb2 hvybomb3
finish hvybomberatak HvyBomberAtak.wav
part rocket 0.3 whitenoise -- highpass 1200 fade 0.05 0.3 0.05
boom rocketboom 0.4 300
join chopperatak rocket rocketboom
finish chopperatak ChopperAtak.wav
part torpedo 0.5 brownnoise -- lowpass 600 tremolo 18 80 fade 0.05 0.5 0.1
boom underwater 0.7 100
join subatak torpedo underwater
finish subatak SubAtak.wav
boom smlship 0.5 260
finish smlship SmlShipAtak.wav
boom lrgship 1.0 160
finish lrgship LrgShipAtak.wav
part flak 0.06 whitenoise -- lowpass 2500 fade 0 0.06 0.055
gap flak-gap 0.1
join cityatak flak flak-gap flak flak-gap flak flak-gap flak
finish cityatak CityAtak.wav
boom abomb-body 1.6 90
part abomb-roar 1.6 brownnoise -- lowpass 60 fade 0.2 1.6 1.0
mix abomb abomb-body abomb-roar
finish abomb Abomb.wav -1
part launch 0.6 whitenoise -- highpass 800 fade 0.02 0.6 0.4
finish launch PatriotAtak.wav -5

# Deaths (42 to 47)
part cry 0.5 sine 700-220 -- tremolo 7 40 fade 0.02 0.5 0.2
finish cry ManDeath.wav -6
boom machine-boom 0.5 300
join machinedeath machine-boom clang
finish machinedeath MachineDeath.wav
boom ship-boom 0.5 250
part groan 0.9 sawtooth 120-40 -- lowpass 400 fade 0.05 0.9 0.4
join shipdeath ship-boom groan
finish shipdeath ShipDeath.wav
boom city-boom 1.2 140
part rubble 1.2 brownnoise -- lowpass 900 tremolo 11 70 fade 0.3 1.2 0.6
mix citydeath city-boom rubble
finish citydeath CityDeath.wav
boom missiledeath 0.35 500
finish missiledeath MissileDeath.wav
part win 0.35 pluck 523.3 pluck 784 -- fade 0 0.35 0.3
join enemycity city-boom win
finish enemycity EnmyCityDeath.wav

# Spoken acknowledgements (48 to 68): espeak-ng, then a radio's narrow band.
speak() {
    local file=$1 text=$2
    espeak-ng -v en-us -s 180 -p 38 -w "$work/speech-raw.wav" "$text"
    "${SOX[@]}" "$work/speech-raw.wav" "${FMT[@]}" "$work/speech.wav" gain -6 \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse highpass 300 lowpass 3200
    finish speech "$file" -3
}
speak AsInfantry.wav "Infantry, ready."
speak AsEngineer.wav "Engineers, ready."
speak AsSpy.wav "Spy, standing by."
speak AsArtillery.wav "Artillery, ready."
speak AsLtTank.wav "Light tank, ready."
speak AsHvyTank.wav "Heavy tank, ready."
speak AsFighter.wav "Fighter, ready."
speak AsBomber.wav "Bomber, ready."
speak AsHvyBomber.wav "Heavy bomber, ready."
speak AsChopper.wav "Chopper, ready."
speak AsAppache.wav "Apache, ready."
speak AsMissile.wav "Missile, armed."
speak AsNuke.wav "Nuke, armed."
speak AsDestroyer.wav "Destroyer, ready."
speak AsSub.wav "Submarine, ready."
speak AsTransport.wav "Transport, ready."
speak AsInvasionCraft.wav "Invasion craft, ready."
speak AsCruiser.wav "Cruiser, ready."
speak AsCarrier.wav "Carrier, ready."
speak AsBattleship.wav "Battleship, ready."
speak AsNukeSub.wav "Missile sub, ready."

# Start-up, video and buttons (69 to 74)
boom vdo1 0.5 220
boom vdo2 0.9 150
join vdobomb whistle vdo1 whistle vdo2
finish vdobomb VdoBombCity.wav
notes=()
i=0
for f in 392 523.3 659.3 784 659.3 784 1046.5; do
    part "cr$i" 0.22 pluck "$f" pluck "$(echo "$f / 2" | bc -l)" -- fade 0 0.22 0.1
    notes+=("cr$i")
    i=$((i + 1))
done
part cr-end 0.7 pluck 1046.5 pluck 784 pluck 523.3 -- fade 0 0.7 0.6
join credits "${notes[@]}" cr-end
finish credits Credits.wav
part hammer-hit 0.04 whitenoise -- lowpass 3000 fade 0 0.04 0.035
part hammer-ring 0.25 pluck 2200 -- fade 0 0.25 0.2
mix hammer hammer-hit hammer-ring
finish hammer Hammer.wav
part ricochet 0.22 sine 3200-1400 -- fade 0 0.22 0.15
join bullet crack ricochet
finish bullet Bullet.wav
part stop1 0.12 sine 800 -- fade 0 0.12 0.02
part stop2 0.2 sine 500 -- fade 0 0.2 0.1
join stop stop1 stop2
finish stop Stop.wav -6
part creak 0.6 sawtooth 90-140 -- tremolo 25 80 lowpass 900 fade 0.05 0.6 0.2
finish creak Creak.wav -6

echo "$(ls "$out"/*.wav | wc -l) sounds in $out"
