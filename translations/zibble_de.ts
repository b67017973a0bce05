<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>About Zibble version 2.21</source>
        <translation>Über Zibble Version 2.21</translation>
    </message>
    <message>
        <source>Final Release 2.21 by Zibble Games</source>
        <translation>Endversion 2.21 von Zibble Games</translation>
    </message>
    <message>
        <source>Art, sounds and code made with love for Linux</source>
        <translation>Bilder, Töne und Code mit Liebe für Linux gemacht</translation>
    </message>
    <message>
        <source>Get latest version from:</source>
        <translation>Neueste Version bei:</translation>
    </message>
    <message>
        <source>Zibble waving</source>
        <translation>Zibble winkt</translation>
    </message>
    <message>
        <source>Zibble</source>
        <comment>the pet, as a screen reader names its picture</comment>
        <translation>Zibble</translation>
    </message>
    <message>
        <source>Zibble smiling</source>
        <translation>Zibble lächelt</translation>
    </message>
    <message>
        <source>Okay, go away now</source>
        <translation>Okay, geh jetzt weg</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>Restore a backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No backups yet: the game keeps one each time it saves your pet.</source>
        <translation>Noch keine Sicherungen: Das Spiel legt jedes Mal eine an, wenn es dein Haustier speichert.</translation>
    </message>
    <message>
        <source>Choose a saved pet to bring back. The pet you have now is kept as a backup first.</source>
        <translation>Wähle ein gespeichertes Haustier, das zurückkommen soll. Dein jetziges Haustier wird vorher als Sicherung aufbewahrt.</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <comment>a date format; the month in words</comment>
        <translation>d. MMMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>Bring back %1 as saved on %2? The pet you have now is kept as a backup first.</source>
        <translation>%1 mit dem Stand vom %2 zurückholen? Dein jetziges Haustier wird vorher als Sicherung aufbewahrt.</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>the stage of life of a backup&apos;s pet</comment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot open the folder %1</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of its own</source>
        <translation>%1 ist ein Link, kein eigener Ordner</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>Cannot keep %1</source>
        <translation>%1 kann nicht aufbewahrt werden</translation>
    </message>
    <message>
        <source>%1  (changed or damaged since it was kept: cannot be restored)</source>
        <comment>%1 is when it was kept</comment>
        <translation>%1  (seit dem Aufbewahren verändert oder beschädigt: nicht wiederherstellbar)</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>%1 year and 6 months</source>
        <translation>%1 Jahr und 6 Monate</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 Jahr</translation>
    </message>
    <message>
        <source>%1  %2, %3, %4, %5, %6</source>
        <comment>a backup in the restore list: when it was kept, the pet&apos;s name, stage of life, age, weight, and alive or dead</comment>
        <translation>%1  %2, %3, %4, %5, %6</translation>
    </message>
    <message>
        <source>alive</source>
        <comment>of a backup&apos;s pet</comment>
        <translation>lebendig</translation>
    </message>
    <message>
        <source>dead</source>
        <comment>of a backup&apos;s pet</comment>
        <translation>tot</translation>
    </message>
    <message>
        <source>This backup was changed or damaged after it was kept, so it cannot be restored.</source>
        <translation>Diese Sicherung wurde nach dem Aufbewahren verändert oder beschädigt und kann deshalb nicht wiederhergestellt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n years and 6 months</source>
        <translation>
            <numerusform>%n Jahr und 6 Monate</numerusform>
            <numerusform>%n Jahre und 6 Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Care</name>
    <message numerus="yes">
        <source>%1 is %n years and %2 months old and weighs %3 kilograms. %1 is currently a %4, and scores an average of %5% on his tests.</source>
        <comment>the pet&apos;s report: %1 its name, %n years and %2 months its age, %3 its weight in kilograms, %4 its stage of life, %5 its average test score in percent</comment>
        <translation>
            <numerusform>%1 ist %n Jahr und %2 Monate alt und wiegt %3 Kilogramm. %1 ist gerade ein %4 und schafft in seinen Tests im Schnitt %5&#xa0;%.</numerusform>
            <numerusform>%1 ist %n Jahre und %2 Monate alt und wiegt %3 Kilogramm. %1 ist gerade ein %4 und schafft in seinen Tests im Schnitt %5&#xa0;%.</numerusform>
        </translation>
    </message>
    <message>
        <source>I&apos;m not hungry!</source>
        <translation>Ich hab keinen Hunger!</translation>
    </message>
    <message>
        <source>I don&apos;t want one now..</source>
        <translation>Ich will jetzt keins..</translation>
    </message>
    <message>
        <source>I feel very ill now!</source>
        <translation>Jetzt bin ich ganz krank!</translation>
    </message>
    <message>
        <source>Please don&apos;t give me so much ice-cream again!</source>
        <translation>Bitte gib mir nie wieder so viel Eis!</translation>
    </message>
    <message>
        <source>Your alien has died from all that ice-cream! Next time, don&apos;t give him so much!</source>
        <translation>Dein Alien ist an dem vielen Eis gestorben! Gib ihm nächstes Mal nicht so viel!</translation>
    </message>
    <message>
        <source>*BURP!*</source>
        <translation>*RÜLPS!*</translation>
    </message>
    <message>
        <source>That was nice!</source>
        <translation>Das war lecker!</translation>
    </message>
    <message>
        <source>Oooh... I feel sick now!</source>
        <translation>Oooh... Jetzt ist mir schlecht!</translation>
    </message>
    <message>
        <source>I&apos;m not thirsty!</source>
        <translation>Ich hab keinen Durst!</translation>
    </message>
    <message>
        <source>Aah! Refreshing!</source>
        <translation>Aah! Erfrischend!</translation>
    </message>
    <message>
        <source>I don&apos;t need that!</source>
        <translation>Das brauch ich nicht!</translation>
    </message>
    <message>
        <source>Ouch! That hurts!!</source>
        <translation>Autsch! Das tut weh!!</translation>
    </message>
    <message>
        <source>My diaper IS clean!</source>
        <translation>Meine Windel IST sauber!</translation>
    </message>
    <message>
        <source>I don&apos;t need a shower!</source>
        <translation>Ich muss nicht duschen!</translation>
    </message>
    <message>
        <source>Thanks, that&apos;s better.</source>
        <translation>Danke, so ist&apos;s besser.</translation>
    </message>
    <message>
        <source>No! I&apos;ve had enough! I want to play!</source>
        <translation>Nein! Ich hab genug! Ich will spielen!</translation>
    </message>
    <message>
        <source>I don&apos;t want to study now..</source>
        <translation>Ich will jetzt nicht lernen..</translation>
    </message>
    <message>
        <source>I&apos;m done studying!</source>
        <translation>Ich bin fertig mit Lernen!</translation>
    </message>
    <message>
        <source>*YAWN* What is it?</source>
        <translation>*GÄHN* Was ist denn?</translation>
    </message>
    <message>
        <source>Go away! I&apos;m trying to take a nap!</source>
        <translation>Geh weg! Ich mach grad ein Nickerchen!</translation>
    </message>
    <message>
        <source>Sleep now, play later!</source>
        <translation>Jetzt schlafen, später spielen!</translation>
    </message>
    <message>
        <source>ZZZZZZZZZ</source>
        <comment>the pet snores</comment>
        <translation>ZZZZZZZZZ</translation>
    </message>
    <message>
        <source>*CLONK!*</source>
        <translation>*KLONK!*</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp|JPEG&apos;s (*.jpg *.jpeg)|*.jpg; *.jpeg</source>
        <comment>file dialog filters, written caption|patterns|caption|patterns: translate only the captions</comment>
        <translation>Bitmap-Bilder (*.bmp)|*.bmp|JPEG-Bilder (*.jpg *.jpeg)|*.jpg; *.jpeg</translation>
    </message>
    <message>
        <source>The wallpaper&apos;s file name has a line break in it, so it cannot be remembered. Please rename the file or choose another one.</source>
        <translation>Der Dateiname des Hintergrundbilds enthält einen Zeilenumbruch und kann deshalb nicht gemerkt werden. Bitte benenne die Datei um oder wähle eine andere.</translation>
    </message>
    <message>
        <source>Cannot return to the folder %1</source>
        <translation>Kann nicht in den Ordner %1 zurückkehren</translation>
    </message>
    <message>
        <source>Your Zibble is now much smarter!</source>
        <translation>Dein Zibble ist jetzt viel schlauer!</translation>
    </message>
    <message>
        <source>Your Zibble is now fatter.</source>
        <translation>Dein Zibble ist jetzt dicker.</translation>
    </message>
    <message>
        <source>Invulnerability!</source>
        <translation>Unverwundbar!</translation>
    </message>
    <message>
        <source>Do you like Virtual Zibble? Then try Moon Garden, the calm little game of flowers on the Moon, also by Zibble Games: %1</source>
        <translation>Magst du Virtual Zibble? Dann probier Moon Garden, das ruhige kleine Spiel mit Blumen auf dem Mond, auch von Zibble Games: %1</translation>
    </message>
    <message>
        <source>Please note, because the baby is not supposed to play baseball, he will become invisible while playing it.</source>
        <translation>Achtung: Weil das Baby noch nicht Baseball spielen soll, wird es beim Spielen unsichtbar.</translation>
    </message>
    <message>
        <source>How dare you enter such vulgar words into my innocent program!</source>
        <translation>Wie kannst du es wagen, so ordinäre Wörter in mein unschuldiges Programm einzugeben!</translation>
    </message>
    <message>
        <source>People who will type such foul language do <byte value="xd"/>not deserve to play this game, thus I will end it!</source>
        <translation>Wer so schmutzige Wörter tippt, hat es <byte value="xd"/>nicht verdient, dieses Spiel zu spielen, also beende ich es!</translation>
    </message>
    <message>
        <source>Shoot the Saucers to reveal a terrible alien menace!</source>
        <translation>Schieß die Untertassen ab, um eine schreckliche Alien-Bedrohung aufzudecken!</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Show</source>
        <comment>a notification&apos;s action: brings the game&apos;s window to the front</comment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Minimize</source>
        <comment>a button of a window&apos;s title bar</comment>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a button of a window&apos;s title bar</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>What Zibble says</source>
        <comment>the status line, as a screen reader describes it</comment>
        <translation>Was Zibble sagt</translation>
    </message>
    <message>
        <source>(key %1)</source>
        <comment>a tooltip: the key that does what the control does</comment>
        <translation>(Taste %1)</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <comment>a tooltip: the control&apos;s hint, then the key that does what it does</comment>
        <translation>%1 (Taste %2)</translation>
    </message>
    <message>
        <source>Key %1</source>
        <comment>a control&apos;s description: the key that does what it does</comment>
        <translation>Taste %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Virtual Zibble did not end properly last time, so your pet&apos;s last moments were not saved. %1 as it was at %2 is kept: to bring it back, choose the newest save in Options &gt; Restore a backup.</source>
        <comment>%1 is the pet&apos;s name, %2 the time it was kept</comment>
        <translation>Virtual Zibble wurde letztes Mal nicht richtig beendet, deshalb wurden die letzten Momente deines Haustiers nicht gespeichert. %1 ist mit dem Stand vom %2 aufbewahrt: Um diesen Stand zurückzuholen, wähle den neuesten Spielstand unter Optionen &gt; Sicherung wiederherstellen.</translation>
    </message>
    <message>
        <source>HH:mm, d MMMM</source>
        <comment>a date format; the month in words</comment>
        <translation>d. MMMM, HH:mm</translation>
    </message>
    <message>
        <source>Warning, the statistics file (stats.txt) cannot be found.<byte value="xd"/>Your pet will have to be reset!</source>
        <translation>Achtung, die Statistikdatei (stats.txt) wurde nicht gefunden.<byte value="xd"/>Dein Haustier muss zurückgesetzt werden!</translation>
    </message>
    <message>
        <source>The data in the statistics file has been corrupted. The statistics will have to be reset.</source>
        <translation>Die Daten in der Statistikdatei sind beschädigt. Die Statistik muss zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>An earlier save of your pet can be brought back with Options &gt; Restore a backup.</source>
        <translation>Einen früheren Spielstand deines Haustiers kannst du mit Optionen &gt; Sicherung wiederherstellen zurückholen.</translation>
    </message>
    <message>
        <source>The checksum in the file was %1 while the calculated one is %2</source>
        <translation>Die Prüfsumme in der Datei war %1, berechnet wurde aber %2</translation>
    </message>
    <message>
        <source>No backup of your pet can be kept: %1.<byte value="xd"/>Your pet is still saved as always; Options &gt; Restore a backup has nothing new.</source>
        <comment>%1 says what went wrong</comment>
        <translation>Von deinem Haustier kann keine Sicherung aufbewahrt werden: %1.<byte value="xd"/>Dein Haustier wird weiter wie immer gespeichert; unter Optionen &gt; Sicherung wiederherstellen kommt nichts Neues dazu.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>Not now...</source>
        <comment>the pet turns down a game</comment>
        <translation>Jetzt nicht...</translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>the menu bar, as a screen reader names it</comment>
        <translation>Menü</translation>
    </message>
    <message>
        <source>That was fun!</source>
        <comment>the pet speaks</comment>
        <translation>Das war lustig!</translation>
    </message>
    <message>
        <source>It&apos;s a tie!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <comment>%1 is the pet&apos;s name</comment>
        <translation>%1 gewinnt!</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Du gewinnst!</translation>
    </message>
    <message>
        <source>Here comes the pitch...</source>
        <translation>Hier kommt der Wurf...</translation>
    </message>
    <message>
        <source>*WHACK!*</source>
        <comment>the sound of the bat hitting the ball</comment>
        <translation>*ZACK!*</translation>
    </message>
    <message>
        <source>Miss!</source>
        <translation>Daneben!</translation>
    </message>
    <message>
        <source>Rock, scissors or paper?</source>
        <translation>Stein, Schere oder Papier?</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Virtual Zibble Help</source>
        <translation>Hilfe zu Virtual Zibble</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the title of the one page shown when there is no help file</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help file zibble.hlp cannot be found.</source>
        <translation>Die Hilfedatei zibble.hlp wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Virtual Zibble cannot start.</source>
        <translation>Virtual Zibble kann nicht starten.</translation>
    </message>
    <message>
        <source>There is no private folder for the marker that keeps a second copy of the game from starting, so more than one copy can run.</source>
        <translation>Es gibt keinen privaten Ordner für die Markierung, die den Start einer zweiten Kopie des Spiels verhindert, daher können mehrere Kopien laufen.</translation>
    </message>
    <message>
        <source>The marker that keeps a second copy of the game from starting cannot be made in %1, so more than one copy can run.</source>
        <translation>Die Markierung, die den Start einer zweiten Kopie des Spiels verhindert, kann in %1 nicht angelegt werden, daher können mehrere Kopien laufen.</translation>
    </message>
    <message>
        <source>Another copy of the game is running (process %1) but does not answer.
Close it or end that process, then start the game again.</source>
        <translation>Eine andere Kopie des Spiels läuft (Prozess %1), antwortet aber nicht.
Schließe sie oder beende diesen Prozess und starte das Spiel dann neu.</translation>
    </message>
    <message>
        <source>The folder for your pet cannot be made: %1 (%2).</source>
        <translation>Der Ordner für dein Haustier kann nicht angelegt werden: %1 (%2).</translation>
    </message>
    <message>
        <source>The folder for your pet cannot be opened (%1).</source>
        <translation>Der Ordner für dein Haustier kann nicht geöffnet werden (%1).</translation>
    </message>
</context>
<context>
    <name>Life</name>
    <message>
        <source>*YAWN*</source>
        <comment>the pet yawns as it wakes</comment>
        <translation>*GÄHN*</translation>
    </message>
    <message>
        <source>Oatmeal Cereal</source>
        <translation>Haferbrei</translation>
    </message>
    <message>
        <source>Ice-cream cone</source>
        <translation>Eistüte</translation>
    </message>
    <message>
        <source>Fresh Milk</source>
        <translation>Frische Milch</translation>
    </message>
    <message>
        <source>Clean Zibble&apos;s Diaper</source>
        <translation>Zibbles Windel wechseln</translation>
    </message>
    <message>
        <source>Monolith Burger</source>
        <translation>Monolith-Burger</translation>
    </message>
    <message>
        <source>Ice-cream lolly</source>
        <translation>Eis am Stiel</translation>
    </message>
    <message>
        <source>Cosmic Cola</source>
        <translation>Cosmic Cola</translation>
    </message>
    <message>
        <source>Give Zibble a shower</source>
        <translation>Zibble duschen</translation>
    </message>
    <message>
        <source>Hic!</source>
        <comment>the pet has the hiccups</comment>
        <translation>Hicks!</translation>
    </message>
    <message>
        <source>I&apos;m hungry!</source>
        <translation>Ich hab Hunger!</translation>
    </message>
    <message>
        <source>I&apos;m thirsty!</source>
        <translation>Ich hab Durst!</translation>
    </message>
    <message>
        <source>I need a new diaper!</source>
        <translation>Ich brauch eine neue Windel!</translation>
    </message>
    <message>
        <source>I think I need a shower!</source>
        <translation>Ich glaube, ich muss duschen!</translation>
    </message>
    <message>
        <source>I am ill!</source>
        <translation>Ich bin krank!</translation>
    </message>
    <message>
        <source>I&apos;m very weak from hunger..</source>
        <translation>Ich bin ganz schwach vor Hunger..</translation>
    </message>
    <message>
        <source>Your alien has died from hunger! Make sure he is well fed next time!</source>
        <translation>Dein Alien ist verhungert! Sorg nächstes Mal dafür, dass er genug zu essen bekommt!</translation>
    </message>
    <message>
        <source>Your alien has died from thirst! He isn&apos;t a camel you know!</source>
        <translation>Dein Alien ist verdurstet! Er ist doch kein Kamel!</translation>
    </message>
    <message>
        <source>Your alien has died from illness! Try and take better care of him next time! </source>
        <translation>Dein Alien ist an einer Krankheit gestorben! Pass nächstes Mal besser auf ihn auf! </translation>
    </message>
    <message>
        <source>Your alien has died from contamination! Clean his diapers next time!</source>
        <translation>Dein Alien ist an Verschmutzung gestorben! Wechsle nächstes Mal seine Windeln!</translation>
    </message>
    <message>
        <source>Rest In Peace</source>
        <translation>Ruhe in Frieden</translation>
    </message>
    <message>
        <source>All grown up! Options &gt; Reset Zibble for a new pet</source>
        <translation>Ganz erwachsen! Optionen &gt; Neuer Zibble</translation>
    </message>
    <message>
        <source>Your Zibble has died. Options &gt; Reset Zibble for a new pet</source>
        <translation>Dein Zibble ist gestorben. Optionen &gt; Neuer Zibble</translation>
    </message>
    <message>
        <source>You have to reset your Zibble..</source>
        <translation>Du brauchst einen neuen Zibble..</translation>
    </message>
</context>
<context>
    <name>MasterMind</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a position with no peg in it</comment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Master Mind!</source>
        <translation>Master Mind!</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <comment>menu item; &amp; marks the key, which must differ from that of &quot;&amp;How&apos;s this?&quot;</comment>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>Select colour for position 1:</source>
        <translation>Farbe für Platz 1 wählen:</translation>
    </message>
    <message>
        <source>Correct colours and positions:</source>
        <comment>over the secret, shown at the end of a game</comment>
        <translation>Richtige Farben und Plätze:</translation>
    </message>
    <message>
        <source>&amp;How&apos;s this?</source>
        <comment>button that scores a guess; &amp; marks the key</comment>
        <translation>&amp;Hab ich&apos;s?</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Key %1 empties it</source>
        <comment>%1 is a digit; it: the position</comment>
        <translation>Taste %1 leert ihn</translation>
    </message>
    <message>
        <source>Guesses</source>
        <comment>the list of guesses made</comment>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aufforderung</translation>
    </message>
    <message>
        <source>Position %1, %2</source>
        <comment>%2 is the colour of the peg in it</comment>
        <translation>Platz %1, %2</translation>
    </message>
    <message>
        <source>Secret %1, %2</source>
        <comment>%2 is the colour of the secret&apos;s peg</comment>
        <translation>Geheimcode %1, %2</translation>
    </message>
    <message>
        <source>Guess %1: %2. P:%3 C:%4</source>
        <comment>%2 lists the guess&apos;s colours; P: positions right, C: colours right, as drawn beside the guess</comment>
        <translation>Versuch %1: %2. P:%3 F:%4</translation>
    </message>
    <message>
        <source>No guesses yet</source>
        <translation>Noch keine Versuche</translation>
    </message>
    <message>
        <source>Select colour for position %1</source>
        <translation>Farbe für Platz %1 wählen</translation>
    </message>
    <message numerus="yes">
        <source>%n Positions(s) right</source>
        <translation>
            <numerusform>%n Platz richtig</numerusform>
            <numerusform>%n Plätze richtig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Colour(s) right</source>
        <translation>
            <numerusform>%n Farbe richtig</numerusform>
            <numerusform>%n Farben richtig</numerusform>
        </translation>
    </message>
    <message>
        <source>You win!!!</source>
        <translation>Gewonnen!!!</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>Verloren!</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>said after a guess: the positions right, the colours right</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>said at the end: the score, then the verdict</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>P:%1 C:%2</source>
        <comment>beside a guess: P positions right, C colours right</comment>
        <translation>P:%1 F:%2</translation>
    </message>
</context>
<context>
    <name>Memory</name>
    <message>
        <source>Blue planet</source>
        <translation>Blauer Planet</translation>
    </message>
    <message>
        <source>Red planet</source>
        <translation>Roter Planet</translation>
    </message>
    <message>
        <source>Green planet</source>
        <translation>Grüner Planet</translation>
    </message>
    <message>
        <source>Purple planet</source>
        <translation>Lila Planet</translation>
    </message>
    <message>
        <source>Yellow planet</source>
        <translation>Gelber Planet</translation>
    </message>
    <message>
        <source>Game over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Memory Planets</source>
        <translation>Memory-Planeten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu item; &amp; marks the key</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Length of sequence:</source>
        <translation>Länge der Folge:</translation>
    </message>
    <message>
        <source>Guesses left:</source>
        <translation>Restversuche:</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Hmm, that&apos;s not it.</source>
        <translation>Hmm, das war&apos;s nicht.</translation>
    </message>
    <message>
        <source>Uh oh, you&apos;re out of guesses. Try again!</source>
        <translation>Oje, du hast keine Versuche mehr. Probier&apos;s noch mal!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Geschafft!</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <source>This is %1</source>
        <comment>the pet&apos;s hint: %1 is its name</comment>
        <translation>Das ist %1</translation>
    </message>
    <message>
        <source>Enter a name for your new pet:</source>
        <translation>Name für dein neues Haustier:</translation>
    </message>
    <message>
        <source>by Zibble Games</source>
        <translation>von Zibble Games</translation>
    </message>
    <message>
        <source>Please enter a name for your pet Zibble:</source>
        <translation>Bitte gib deinem Zibble einen Namen:</translation>
    </message>
    <message>
        <source>Name for your pet</source>
        <translation>Name für dein Haustier</translation>
    </message>
    <message>
        <source>Zibble</source>
        <comment>the picture of a Zibble, as a screen reader names it</comment>
        <translation>Zibble</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>the frame around the dialog, as a screen reader names it</comment>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Okay! Let&apos;s go!!</source>
        <translation>OK! Los geht&apos;s!!</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <comment>a button that picks a name; &amp; marks the key</comment>
        <translation>&amp;Zufall</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your Virtual Zibble?</source>
        <translation>Willst du deinen Virtual Zibble wirklich zurücksetzen und einen neuen anfangen?</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1 is your own entry: it is left as it is</source>
        <translation>%1 ist dein eigener Eintrag: Er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>The game cannot find its launcher virtual-zibble, so it cannot start itself at login (it runs from where it was built, not where it is installed)</source>
        <translation>Das Spiel findet sein Startprogramm virtual-zibble nicht und kann sich deshalb nicht beim Anmelden starten (es läuft dort, wo es gebaut wurde, nicht dort, wo es installiert ist)</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Pet &amp;waits while I&apos;m away</source>
        <translation>Haustier &amp;wartet, während ich weg bin</translation>
    </message>
    <message>
        <source>Notif&amp;y me when the pet needs me</source>
        <translation>&amp;Benachrichtigen, wenn das Haustier mich braucht</translation>
    </message>
    <message>
        <source>V&amp;olume</source>
        <translation>&amp;Lautstärke</translation>
    </message>
    <message>
        <source>&amp;100%</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>&amp;75%</source>
        <translation>&amp;75 %</translation>
    </message>
    <message>
        <source>&amp;50%</source>
        <translation>&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;25%</source>
        <translation>&amp;25 %</translation>
    </message>
    <message>
        <source>&amp;Mute sounds</source>
        <translation>&amp;Stummschalten</translation>
    </message>
    <message>
        <source>Always on &amp;top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Beim An&amp;melden starten</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>Start at &amp;login (your own autostart entry is in place)</source>
        <translation>Beim An&amp;melden starten (dein eigener Autostart-Eintrag ist vorhanden)</translation>
    </message>
    <message>
        <source>Cannot keep the option in %1</source>
        <translation>Die Einstellung kann nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Virtual Zibble is drawn at the new size from its next start.</source>
        <translation>Virtual Zibble erscheint ab dem nächsten Start in der neuen Größe.</translation>
    </message>
    <message>
        <source>Virtual Zibble speaks the new language from its next start.</source>
        <translation>Virtual Zibble spricht ab dem nächsten Start die neue Sprache.</translation>
    </message>
    <message>
        <source>Always on &amp;top (not allowed by this window system)</source>
        <translation>Immer im &amp;Vordergrund (von diesem Fenstersystem nicht erlaubt)</translation>
    </message>
    <message>
        <source>At %1× Virtual Zibble does not fit this screen, so it is drawn at %2×.</source>
        <translation>Bei %1× passt Virtual Zibble nicht auf diesen Bildschirm und wird deshalb mit %2× gezeigt.</translation>
    </message>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation>&amp;Wie der Desktop</translation>
    </message>
</context>
<context>
    <name>Pet</name>
    <message>
        <source>baby</source>
        <extracomment>A stage of the pet&apos;s life, as in &quot;Zorg is currently a baby&quot;</extracomment>
        <translation>Baby</translation>
    </message>
    <message>
        <source>kid</source>
        <extracomment>A stage of the pet&apos;s life, as in &quot;Zorg is currently a kid&quot;</extracomment>
        <translation>Kind</translation>
    </message>
    <message>
        <source>teenager</source>
        <extracomment>A stage of the pet&apos;s life, as in &quot;Zorg is currently a teenager&quot;</extracomment>
        <translation>Teenager</translation>
    </message>
    <message>
        <source>grown up</source>
        <extracomment>A stage of the pet&apos;s life, as the list of backups names it</extracomment>
        <translation>erwachsen</translation>
    </message>
    <message>
        <source>citizen on his homeworld</source>
        <extracomment>A stage of the pet&apos;s life, as in &quot;Zorg is currently a citizen on his homeworld&quot;</extracomment>
        <translation>Bürger auf seiner Heimatwelt</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Splash</source>
        <comment>the start-up picture&apos;s window</comment>
        <translation>Startbild</translation>
    </message>
    <message>
        <source>Virtual Zibble by Zibble Games</source>
        <translation>Virtual Zibble von Zibble Games</translation>
    </message>
    <message>
        <source>Alien is hungry</source>
        <translation>Alien hat Hunger</translation>
    </message>
    <message>
        <source>Alien is thirsty</source>
        <translation>Alien hat Durst</translation>
    </message>
    <message>
        <source>Alien is ill</source>
        <translation>Alien ist krank</translation>
    </message>
    <message>
        <source>Alien is dirty</source>
        <translation>Alien ist schmutzig</translation>
    </message>
    <message>
        <source>Show Zibble&apos;s statistics.</source>
        <translation>Zibbles Statistik anzeigen.</translation>
    </message>
    <message>
        <source>Ice-cream Treat</source>
        <translation>Leckeres Eis</translation>
    </message>
    <message>
        <source>Hyperdermic Needle</source>
        <translation>Spritze</translation>
    </message>
    <message>
        <source>Make Zibble Study</source>
        <translation>Zibble lernen lassen</translation>
    </message>
    <message>
        <source>Play Rock, scissors, paper.</source>
        <translation>Stein, Schere, Papier spielen.</translation>
    </message>
    <message>
        <source>Memory Planets</source>
        <translation>Memory-Planeten</translation>
    </message>
    <message>
        <source>Play Baseball</source>
        <translation>Baseball spielen</translation>
    </message>
    <message>
        <source>Play MasterMind</source>
        <translation>Master Mind spielen</translation>
    </message>
    <message>
        <source>Shoot the Saucers</source>
        <translation>Untertassen abschießen</translation>
    </message>
    <message>
        <source>Zibble Games 2.21</source>
        <comment>the maker&apos;s name and the game&apos;s version</comment>
        <translation>Zibble Games 2.21</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Schere</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Enter Cheats Here!</source>
        <translation>Cheats eingeben!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>Drink</source>
        <translation>Trinken</translation>
    </message>
    <message>
        <source>Ice-cream</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>Needle</source>
        <translation>Spritze</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Sauber machen</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Rock, scissors, paper</source>
        <translation>Stein, Schere, Papier</translation>
    </message>
    <message>
        <source>Baseball</source>
        <translation>Baseball</translation>
    </message>
    <message>
        <source>Master Mind</source>
        <translation>Master Mind</translation>
    </message>
    <message>
        <source>Zibble</source>
        <comment>the pet, as a screen reader names its picture</comment>
        <translation>Zibble</translation>
    </message>
    <message>
        <source>Zibble&apos;s room</source>
        <translation>Zibbles Zimmer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Room frame</source>
        <translation>Zimmerrahmen</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Deine Hand</translation>
    </message>
    <message>
        <source>Zibble&apos;s hand</source>
        <translation>Zibbles Hand</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Cheats</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Re&amp;set Zibble</source>
        <translation>&amp;Neuer Zibble</translation>
    </message>
    <message>
        <source>&amp;Restore a backup…</source>
        <translation>&amp;Sicherung wiederherstellen…</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Change Wallpaper</source>
        <translation>&amp;Hintergrund ändern</translation>
    </message>
    <message>
        <source>Wallpaper &amp;visible</source>
        <translation>Hintergrund s&amp;ichtbar</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Noisy buttons</source>
        <translation>&amp;Klickende Knöpfe</translation>
    </message>
    <message>
        <source>&amp;Alert method</source>
        <translation>&amp;Alarmart</translation>
    </message>
    <message>
        <source>Play Alert.Wav</source>
        <translation>Alert.Wav abspielen</translation>
    </message>
    <message>
        <source>&amp;Maximize program</source>
        <translation>Programm &amp;maximieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Virtual Zibble</source>
        <translation>Ü&amp;ber Virtual Zibble</translation>
    </message>
    <message>
        <source>No multimedia sound support detected.</source>
        <translation>Keine Multimedia-Tonunterstützung gefunden.</translation>
    </message>
    <message>
        <source>Warning, your display colours are set lower than 16 bit. Some of the colours will not look correct unless your palette is set to at least 16 bit! (High colour)</source>
        <translation>Achtung, deine Bildschirmfarben sind auf weniger als 16 Bit eingestellt. Manche Farben sehen nicht richtig aus, solange deine Palette nicht auf mindestens 16 Bit steht! (High Color)</translation>
    </message>
    <message>
        <source>This backup was replaced after the list was shown, so it is not restored. Open the list again to see what it holds now.</source>
        <translation>Diese Sicherung wurde ersetzt, nachdem die Liste angezeigt wurde, und wird deshalb nicht wiederhergestellt. Öffne die Liste noch einmal, um zu sehen, was sie jetzt enthält.</translation>
    </message>
    <message>
        <source>The pet you have now cannot be kept as a backup, so no other pet is brought back in its place.<byte value="xd"/>%1</source>
        <translation>Dein jetziges Haustier kann nicht als Sicherung aufbewahrt werden, deshalb wird kein anderes an seiner Stelle zurückgeholt.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>d MMMM, HH:mm</source>
        <comment>a date format; the month in words</comment>
        <translation>d. MMMM, HH:mm</translation>
    </message>
    <message>
        <source>%1 is back, as saved on %2.</source>
        <translation>%1 ist zurück, mit dem Stand vom %2.</translation>
    </message>
</context>
<context>
    <name>Saucers</name>
    <message>
        <source>Difficulty?</source>
        <translation>Wie schwer?</translation>
    </message>
    <message>
        <source>Difficulty Level:</source>
        <translation>Schwierigkeit:</translation>
    </message>
    <message>
        <source>One saucer</source>
        <translation>Eine Untertasse</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Two saucers</source>
        <translation>Zwei Untertassen</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Three saucers</source>
        <translation>Drei Untertassen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <comment>the time left; %1 is a number of seconds, possibly below zero</comment>
        <translation>
            <numerusform>%1 Sekunde</numerusform>
            <numerusform>%1 Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Don&apos;t hit Zibble planets!</source>
        <translation>Triff keine Zibble-Planeten!</translation>
    </message>
    <message>
        <source>Shoot the saucers!</source>
        <translation>Schieß die Untertassen ab!</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>menu item; &amp; marks the key</comment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu item; &amp; marks the key</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Too far away to hit..</source>
        <translation>Zu weit weg zum Treffen..</translation>
    </message>
    <message>
        <source>Shoot him!</source>
        <translation>Schieß sie ab!</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>1 Missile Available</source>
        <translation>1 Rakete bereit</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>outer space, the play field&apos;s ground</comment>
        <translation>Weltraum</translation>
    </message>
    <message>
        <source>Far planet</source>
        <translation>Ferner Planet</translation>
    </message>
    <message>
        <source>Saucer</source>
        <translation>Untertasse</translation>
    </message>
    <message>
        <source>Big Zibble planet</source>
        <translation>Großer Zibble-Planet</translation>
    </message>
    <message>
        <source>Small Zibble planet</source>
        <translation>Kleiner Zibble-Planet</translation>
    </message>
    <message>
        <source>Bonus saucer</source>
        <translation>Bonus-Untertasse</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Missile ready</source>
        <translation>Rakete bereit</translation>
    </message>
    <message>
        <source>Your time&apos;s up!</source>
        <translation>Deine Zeit ist um!</translation>
    </message>
</context>
</TS>
