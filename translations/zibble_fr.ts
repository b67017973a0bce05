<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>About Zibble version 2.21</source>
        <translation>À propos de Zibble version 2.21</translation>
    </message>
    <message>
        <source>Final Release 2.21 by Zibble Games</source>
        <translation>Version finale 2.21 par Zibble Games</translation>
    </message>
    <message>
        <source>Art, sounds and code made with love for Linux</source>
        <translation>Dessins, sons et code faits avec amour pour Linux</translation>
    </message>
    <message>
        <source>Get latest version from:</source>
        <translation>Dernière version sur&#xa0;:</translation>
    </message>
    <message>
        <source>Zibble waving</source>
        <translation>Zibble qui fait coucou</translation>
    </message>
    <message>
        <source>Zibble</source>
        <comment>the pet, as a screen reader names its picture</comment>
        <translation>Zibble</translation>
    </message>
    <message>
        <source>Zibble smiling</source>
        <translation>Zibble qui sourit</translation>
    </message>
    <message>
        <source>Okay, go away now</source>
        <translation>OK, va-t&apos;en maintenant</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>Restore a backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No backups yet: the game keeps one each time it saves your pet.</source>
        <translation>Pas encore de sauvegarde&#xa0;: le jeu en garde une chaque fois qu&apos;il enregistre ton animal.</translation>
    </message>
    <message>
        <source>Choose a saved pet to bring back. The pet you have now is kept as a backup first.</source>
        <translation>Choisis l&apos;animal enregistré à faire revenir. L&apos;animal que tu as maintenant est d&apos;abord gardé comme sauvegarde.</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <comment>a date format; the month in words</comment>
        <translation>d MMMM yyyy &apos;à&apos; HH:mm</translation>
    </message>
    <message>
        <source>Bring back %1 as saved on %2? The pet you have now is kept as a backup first.</source>
        <translation>Faire revenir %1 tel qu&apos;il a été enregistré le %2&#xa0;? L&apos;animal que tu as maintenant est d&apos;abord gardé comme sauvegarde.</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>the stage of life of a backup&apos;s pet</comment>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Cannot open the folder %1</source>
        <translation>Impossible d&apos;ouvrir le dossier %1</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of its own</source>
        <translation>%1 est un lien, pas un vrai dossier</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Cannot keep %1</source>
        <translation>Impossible de garder %1</translation>
    </message>
    <message>
        <source>%1  (changed or damaged since it was kept: cannot be restored)</source>
        <comment>%1 is when it was kept</comment>
        <translation>%1  (modifiée ou abîmée depuis qu&apos;elle a été gardée&#xa0;: impossible de la restaurer)</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation>%1&#xa0;kg</translation>
    </message>
    <message>
        <source>%1 year and 6 months</source>
        <translation>%1 an et 6 mois</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 an</translation>
    </message>
    <message>
        <source>%1  %2, %3, %4, %5, %6</source>
        <comment>a backup in the restore list: when it was kept, the pet&apos;s name, stage of life, age, weight, and alive or dead</comment>
        <translation>%1  %2, %3, %4, %5, %6</translation>
    </message>
    <message>
        <source>alive</source>
        <comment>of a backup&apos;s pet</comment>
        <translation>vivant</translation>
    </message>
    <message>
        <source>dead</source>
        <comment>of a backup&apos;s pet</comment>
        <translation>mort</translation>
    </message>
    <message>
        <source>This backup was changed or damaged after it was kept, so it cannot be restored.</source>
        <translation>Cette sauvegarde a été modifiée ou abîmée après avoir été gardée&#xa0;: elle ne peut donc pas être restaurée.</translation>
    </message>
    <message numerus="yes">
        <source>%n years and 6 months</source>
        <translation>
            <numerusform>%n an et 6 mois</numerusform>
            <numerusform>%n ans et 6 mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Care</name>
    <message numerus="yes">
        <source>%1 is %n years and %2 months old and weighs %3 kilograms. %1 is currently a %4, and scores an average of %5% on his tests.</source>
        <comment>the pet&apos;s report: %1 its name, %n years and %2 months its age, %3 its weight in kilograms, %4 its stage of life, %5 its average test score in percent</comment>
        <translation>
            <numerusform>%1 a %n an et %2 mois, et pèse %3 kilogrammes. %1 est actuellement un %4 et obtient en moyenne %5&#xa0;% à ses contrôles.</numerusform>
            <numerusform>%1 a %n ans et %2 mois, et pèse %3 kilogrammes. %1 est actuellement un %4 et obtient en moyenne %5&#xa0;% à ses contrôles.</numerusform>
        </translation>
    </message>
    <message>
        <source>I&apos;m not hungry!</source>
        <translation>Je n&apos;ai pas faim&#xa0;!</translation>
    </message>
    <message>
        <source>I don&apos;t want one now..</source>
        <translation>Je n&apos;en veux pas maintenant..</translation>
    </message>
    <message>
        <source>I feel very ill now!</source>
        <translation>Je me sens très malade&#xa0;!</translation>
    </message>
    <message>
        <source>Please don&apos;t give me so much ice-cream again!</source>
        <translation>Ne me donne plus jamais autant de glace&#xa0;!</translation>
    </message>
    <message>
        <source>Your alien has died from all that ice-cream! Next time, don&apos;t give him so much!</source>
        <translation>Ton extraterrestre est mort d&apos;avoir mangé toute cette glace&#xa0;! La prochaine fois, ne lui en donne pas autant&#xa0;!</translation>
    </message>
    <message>
        <source>*BURP!*</source>
        <translation>*BURP&#xa0;!*</translation>
    </message>
    <message>
        <source>That was nice!</source>
        <translation>C&apos;était bon&#xa0;!</translation>
    </message>
    <message>
        <source>Oooh... I feel sick now!</source>
        <translation>Ooouh... J&apos;ai mal au cœur&#xa0;!</translation>
    </message>
    <message>
        <source>I&apos;m not thirsty!</source>
        <translation>Je n&apos;ai pas soif&#xa0;!</translation>
    </message>
    <message>
        <source>Aah! Refreshing!</source>
        <translation>Aah&#xa0;! Ça rafraîchit&#xa0;!</translation>
    </message>
    <message>
        <source>I don&apos;t need that!</source>
        <translation>Je n&apos;en ai pas besoin&#xa0;!</translation>
    </message>
    <message>
        <source>Ouch! That hurts!!</source>
        <translation>Aïe&#xa0;! Ça fait mal&#xa0;!!</translation>
    </message>
    <message>
        <source>My diaper IS clean!</source>
        <translation>Ma couche EST propre&#xa0;!</translation>
    </message>
    <message>
        <source>I don&apos;t need a shower!</source>
        <translation>Je n&apos;ai pas besoin de douche&#xa0;!</translation>
    </message>
    <message>
        <source>Thanks, that&apos;s better.</source>
        <translation>Merci, ça va mieux.</translation>
    </message>
    <message>
        <source>No! I&apos;ve had enough! I want to play!</source>
        <translation>Non&#xa0;! J&apos;en ai assez&#xa0;! Je veux jouer&#xa0;!</translation>
    </message>
    <message>
        <source>I don&apos;t want to study now..</source>
        <translation>Pas envie d&apos;étudier maintenant..</translation>
    </message>
    <message>
        <source>I&apos;m done studying!</source>
        <translation>J&apos;ai fini d&apos;étudier&#xa0;!</translation>
    </message>
    <message>
        <source>*YAWN* What is it?</source>
        <translation>*OUAAAH* Qu&apos;est-ce qu&apos;il y a&#xa0;?</translation>
    </message>
    <message>
        <source>Go away! I&apos;m trying to take a nap!</source>
        <translation>Va-t&apos;en&#xa0;! J&apos;essaie de faire la sieste&#xa0;!</translation>
    </message>
    <message>
        <source>Sleep now, play later!</source>
        <translation>Dodo d&apos;abord, on jouera après&#xa0;!</translation>
    </message>
    <message>
        <source>ZZZZZZZZZ</source>
        <comment>the pet snores</comment>
        <translation>ZZZZZZZZZ</translation>
    </message>
    <message>
        <source>*CLONK!*</source>
        <translation>*BONG&#xa0;!*</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp|JPEG&apos;s (*.jpg *.jpeg)|*.jpg; *.jpeg</source>
        <comment>file dialog filters, written caption|patterns|caption|patterns: translate only the captions</comment>
        <translation>Images BMP (*.bmp)|*.bmp|Images JPEG (*.jpg *.jpeg)|*.jpg; *.jpeg</translation>
    </message>
    <message>
        <source>The wallpaper&apos;s file name has a line break in it, so it cannot be remembered. Please rename the file or choose another one.</source>
        <translation>Le nom du fichier du papier peint contient un saut de ligne&#xa0;: le jeu ne peut donc pas le retenir. Renomme le fichier ou choisis-en un autre.</translation>
    </message>
    <message>
        <source>Cannot return to the folder %1</source>
        <translation>Impossible de revenir au dossier %1</translation>
    </message>
    <message>
        <source>Your Zibble is now much smarter!</source>
        <translation>Ton Zibble est bien plus malin&#xa0;!</translation>
    </message>
    <message>
        <source>Your Zibble is now fatter.</source>
        <translation>Ton Zibble est plus gros.</translation>
    </message>
    <message>
        <source>Invulnerability!</source>
        <translation>Invulnérabilité&#xa0;!</translation>
    </message>
    <message>
        <source>Do you like Virtual Zibble? Then try Moon Garden, the calm little game of flowers on the Moon, also by Zibble Games: %1</source>
        <translation>Tu aimes Virtual Zibble&#xa0;? Alors essaie Moon Garden, le petit jeu tout calme de fleurs sur la Lune, lui aussi de Zibble Games&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please note, because the baby is not supposed to play baseball, he will become invisible while playing it.</source>
        <translation>Attention&#xa0;: comme le bébé n&apos;a pas le droit de jouer au baseball, il deviendra invisible pendant la partie.</translation>
    </message>
    <message>
        <source>How dare you enter such vulgar words into my innocent program!</source>
        <translation>Comment oses-tu taper des mots aussi grossiers dans mon innocent programme&#xa0;!</translation>
    </message>
    <message>
        <source>People who will type such foul language do <byte value="xd"/>not deserve to play this game, thus I will end it!</source>
        <translation>Les gens qui tapent de telles grossièretés ne <byte value="xd"/>méritent pas de jouer à ce jeu, alors je vais l&apos;arrêter&#xa0;!</translation>
    </message>
    <message>
        <source>Shoot the Saucers to reveal a terrible alien menace!</source>
        <translation>Abats les soucoupes pour découvrir une terrible menace extraterrestre&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Show</source>
        <comment>a notification&apos;s action: brings the game&apos;s window to the front</comment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Barre de titre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <comment>a button of a window&apos;s title bar</comment>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a button of a window&apos;s title bar</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>What Zibble says</source>
        <comment>the status line, as a screen reader describes it</comment>
        <translation>Ce que dit Zibble</translation>
    </message>
    <message>
        <source>(key %1)</source>
        <comment>a tooltip: the key that does what the control does</comment>
        <translation>(touche %1)</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <comment>a tooltip: the control&apos;s hint, then the key that does what it does</comment>
        <translation>%1 (touche %2)</translation>
    </message>
    <message>
        <source>Key %1</source>
        <comment>a control&apos;s description: the key that does what it does</comment>
        <translation>Touche %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Virtual Zibble did not end properly last time, so your pet&apos;s last moments were not saved. %1 as it was at %2 is kept: to bring it back, choose the newest save in Options &gt; Restore a backup.</source>
        <comment>%1 is the pet&apos;s name, %2 the time it was kept</comment>
        <translation>Virtual Zibble ne s&apos;est pas bien fermé la dernière fois&#xa0;: les derniers moments de ton animal n&apos;ont pas été enregistrés. %1, tel qu&apos;il était à %2, est gardé&#xa0;: pour le faire revenir, choisis la sauvegarde la plus récente dans Options &gt; Restaurer une sauvegarde.</translation>
    </message>
    <message>
        <source>HH:mm, d MMMM</source>
        <comment>a date format; the month in words</comment>
        <translation>HH:mm &apos;le&apos; d MMMM</translation>
    </message>
    <message>
        <source>Warning, the statistics file (stats.txt) cannot be found.<byte value="xd"/>Your pet will have to be reset!</source>
        <translation>Attention, le fichier des statistiques (stats.txt) est introuvable.<byte value="xd"/>Ton animal va devoir être réinitialisé&#xa0;!</translation>
    </message>
    <message>
        <source>The data in the statistics file has been corrupted. The statistics will have to be reset.</source>
        <translation>Les données du fichier des statistiques sont abîmées. Les statistiques vont devoir être remises à zéro.</translation>
    </message>
    <message>
        <source>An earlier save of your pet can be brought back with Options &gt; Restore a backup.</source>
        <translation>Une sauvegarde plus ancienne de ton animal peut être ramenée avec Options &gt; Restaurer une sauvegarde.</translation>
    </message>
    <message>
        <source>The checksum in the file was %1 while the calculated one is %2</source>
        <translation>La somme de contrôle du fichier était %1, alors que celle calculée est %2</translation>
    </message>
    <message>
        <source>No backup of your pet can be kept: %1.<byte value="xd"/>Your pet is still saved as always; Options &gt; Restore a backup has nothing new.</source>
        <comment>%1 says what went wrong</comment>
        <translation>Aucune sauvegarde de ton animal ne peut être gardée&#xa0;: %1.<byte value="xd"/>Ton animal est toujours enregistré comme d&apos;habitude&#xa0;; Options &gt; Restaurer une sauvegarde n&apos;a rien de nouveau.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Impossible de remplacer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>Not now...</source>
        <comment>the pet turns down a game</comment>
        <translation>Pas maintenant...</translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>the menu bar, as a screen reader names it</comment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>That was fun!</source>
        <comment>the pet speaks</comment>
        <translation>C&apos;était rigolo&#xa0;!</translation>
    </message>
    <message>
        <source>It&apos;s a tie!</source>
        <translation>Égalité&#xa0;!</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <comment>%1 is the pet&apos;s name</comment>
        <translation>%1 gagne&#xa0;!</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Tu gagnes&#xa0;!</translation>
    </message>
    <message>
        <source>Here comes the pitch...</source>
        <translation>Attention, je lance...</translation>
    </message>
    <message>
        <source>*WHACK!*</source>
        <comment>the sound of the bat hitting the ball</comment>
        <translation>*PAF&#xa0;!*</translation>
    </message>
    <message>
        <source>Miss!</source>
        <translation>Raté&#xa0;!</translation>
    </message>
    <message>
        <source>Rock, scissors or paper?</source>
        <translation>Pierre, papier ou ciseaux&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Virtual Zibble Help</source>
        <translation>Aide de Virtual Zibble</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l&apos;aide</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the title of the one page shown when there is no help file</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The help file zibble.hlp cannot be found.</source>
        <translation>Le fichier d&apos;aide zibble.hlp est introuvable.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Virtual Zibble cannot start.</source>
        <translation>Virtual Zibble ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>There is no private folder for the marker that keeps a second copy of the game from starting, so more than one copy can run.</source>
        <translation>Il n&apos;y a pas de dossier privé pour le repère qui empêche une deuxième copie du jeu de démarrer&#xa0;: plusieurs copies peuvent donc tourner en même temps.</translation>
    </message>
    <message>
        <source>The marker that keeps a second copy of the game from starting cannot be made in %1, so more than one copy can run.</source>
        <translation>Le repère qui empêche une deuxième copie du jeu de démarrer ne peut pas être créé dans %1&#xa0;: plusieurs copies peuvent donc tourner en même temps.</translation>
    </message>
    <message>
        <source>Another copy of the game is running (process %1) but does not answer.
Close it or end that process, then start the game again.</source>
        <translation>Une autre copie du jeu tourne (processus %1) mais ne répond pas.
Ferme-la ou arrête ce processus, puis relance le jeu.</translation>
    </message>
    <message>
        <source>The folder for your pet cannot be made: %1 (%2).</source>
        <translation>Le dossier de ton animal ne peut pas être créé : %1 (%2).</translation>
    </message>
    <message>
        <source>The folder for your pet cannot be opened (%1).</source>
        <translation>Le dossier de ton animal ne peut pas être ouvert (%1).</translation>
    </message>
</context>
<context>
    <name>Life</name>
    <message>
        <source>*YAWN*</source>
        <comment>the pet yawns as it wakes</comment>
        <translation>*OUAAAH*</translation>
    </message>
    <message>
        <source>Oatmeal Cereal</source>
        <translation>Bouillie d&apos;avoine</translation>
    </message>
    <message>
        <source>Ice-cream cone</source>
        <translation>Cornet de glace</translation>
    </message>
    <message>
        <source>Fresh Milk</source>
        <translation>Lait frais</translation>
    </message>
    <message>
        <source>Clean Zibble&apos;s Diaper</source>
        <translation>Changer la couche de Zibble</translation>
    </message>
    <message>
        <source>Monolith Burger</source>
        <translation>Monolith Burger</translation>
    </message>
    <message>
        <source>Ice-cream lolly</source>
        <translation>Esquimau glacé</translation>
    </message>
    <message>
        <source>Cosmic Cola</source>
        <translation>Cosmic Cola</translation>
    </message>
    <message>
        <source>Give Zibble a shower</source>
        <translation>Donner une douche à Zibble</translation>
    </message>
    <message>
        <source>Hic!</source>
        <comment>the pet has the hiccups</comment>
        <translation>Hic&#xa0;!</translation>
    </message>
    <message>
        <source>I&apos;m hungry!</source>
        <translation>J&apos;ai faim&#xa0;!</translation>
    </message>
    <message>
        <source>I&apos;m thirsty!</source>
        <translation>J&apos;ai soif&#xa0;!</translation>
    </message>
    <message>
        <source>I need a new diaper!</source>
        <translation>Il me faut une couche propre&#xa0;!</translation>
    </message>
    <message>
        <source>I think I need a shower!</source>
        <translation>Je crois qu&apos;il me faut une douche&#xa0;!</translation>
    </message>
    <message>
        <source>I am ill!</source>
        <translation>Je suis malade&#xa0;!</translation>
    </message>
    <message>
        <source>I&apos;m very weak from hunger..</source>
        <translation>Je suis tout faible de faim..</translation>
    </message>
    <message>
        <source>Your alien has died from hunger! Make sure he is well fed next time!</source>
        <translation>Ton extraterrestre est mort de faim&#xa0;! La prochaine fois, veille à bien le nourrir&#xa0;!</translation>
    </message>
    <message>
        <source>Your alien has died from thirst! He isn&apos;t a camel you know!</source>
        <translation>Ton extraterrestre est mort de soif&#xa0;! Ce n&apos;est pas un chameau, tu sais&#xa0;!</translation>
    </message>
    <message>
        <source>Your alien has died from illness! Try and take better care of him next time! </source>
        <translation>Ton extraterrestre est mort de maladie&#xa0;! Essaie de mieux t&apos;occuper de lui la prochaine fois&#xa0;! </translation>
    </message>
    <message>
        <source>Your alien has died from contamination! Clean his diapers next time!</source>
        <translation>Ton extraterrestre est mort d&apos;une infection&#xa0;! La prochaine fois, change ses couches&#xa0;!</translation>
    </message>
    <message>
        <source>Rest In Peace</source>
        <translation>Repose en paix</translation>
    </message>
    <message>
        <source>All grown up! Options &gt; Reset Zibble for a new pet</source>
        <translation>Il a bien grandi&#xa0;! Un autre&#xa0;? Options &gt; Nouveau Zibble</translation>
    </message>
    <message>
        <source>Your Zibble has died. Options &gt; Reset Zibble for a new pet</source>
        <translation>Ton Zibble est mort. Un autre&#xa0;? Options &gt; Nouveau Zibble</translation>
    </message>
    <message>
        <source>You have to reset your Zibble..</source>
        <translation>Tu dois réinitialiser ton Zibble..</translation>
    </message>
</context>
<context>
    <name>MasterMind</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a position with no peg in it</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Master Mind!</source>
        <translation>Master Mind&#xa0;!</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <comment>menu item; &amp; marks the key, which must differ from that of &quot;&amp;How&apos;s this?&quot;</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Select colour for position 1:</source>
        <translation>Couleur pour la position 1&#xa0;:</translation>
    </message>
    <message>
        <source>Correct colours and positions:</source>
        <comment>over the secret, shown at the end of a game</comment>
        <translation>Bonnes couleurs et positions&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;How&apos;s this?</source>
        <comment>button that scores a guess; &amp; marks the key</comment>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>Key %1 empties it</source>
        <comment>%1 is a digit; it: the position</comment>
        <translation>La touche %1 la vide</translation>
    </message>
    <message>
        <source>Guesses</source>
        <comment>the list of guesses made</comment>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>Position %1, %2</source>
        <comment>%2 is the colour of the peg in it</comment>
        <translation>Position %1, %2</translation>
    </message>
    <message>
        <source>Secret %1, %2</source>
        <comment>%2 is the colour of the secret&apos;s peg</comment>
        <translation>Secret %1, %2</translation>
    </message>
    <message>
        <source>Guess %1: %2. P:%3 C:%4</source>
        <comment>%2 lists the guess&apos;s colours; P: positions right, C: colours right, as drawn beside the guess</comment>
        <translation>Essai %1&#xa0;: %2. P:%3 C:%4</translation>
    </message>
    <message>
        <source>No guesses yet</source>
        <translation>Pas encore d&apos;essai</translation>
    </message>
    <message>
        <source>Select colour for position %1</source>
        <translation>Couleur pour la position %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Positions(s) right</source>
        <translation>
            <numerusform>%n position juste</numerusform>
            <numerusform>%n positions justes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Colour(s) right</source>
        <translation>
            <numerusform>%n couleur juste</numerusform>
            <numerusform>%n couleurs justes</numerusform>
        </translation>
    </message>
    <message>
        <source>You win!!!</source>
        <translation>Gagné&#xa0;!!!</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>Perdu&#xa0;!</translation>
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
        <translation>P:%1 C:%2</translation>
    </message>
</context>
<context>
    <name>Memory</name>
    <message>
        <source>Blue planet</source>
        <translation>Planète bleue</translation>
    </message>
    <message>
        <source>Red planet</source>
        <translation>Planète rouge</translation>
    </message>
    <message>
        <source>Green planet</source>
        <translation>Planète verte</translation>
    </message>
    <message>
        <source>Purple planet</source>
        <translation>Planète violette</translation>
    </message>
    <message>
        <source>Yellow planet</source>
        <translation>Planète jaune</translation>
    </message>
    <message>
        <source>Game over!</source>
        <translation>Partie finie&#xa0;!</translation>
    </message>
    <message>
        <source>Memory Planets</source>
        <translation>Mémo-planètes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu item; &amp; marks the key</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Length of sequence:</source>
        <translation>Longueur de la suite&#xa0;:</translation>
    </message>
    <message>
        <source>Guesses left:</source>
        <translation>Chances&#xa0;:</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Hmm, that&apos;s not it.</source>
        <translation>Hum, ce n&apos;est pas ça.</translation>
    </message>
    <message>
        <source>Uh oh, you&apos;re out of guesses. Try again!</source>
        <translation>Oh oh, tu n&apos;as plus de chances. Recommence&#xa0;!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Réussi&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <source>This is %1</source>
        <comment>the pet&apos;s hint: %1 is its name</comment>
        <translation>Voici %1</translation>
    </message>
    <message>
        <source>Enter a name for your new pet:</source>
        <translation>Nomme ton nouvel animal&#xa0;:</translation>
    </message>
    <message>
        <source>by Zibble Games</source>
        <translation>par Zibble Games</translation>
    </message>
    <message>
        <source>Please enter a name for your pet Zibble:</source>
        <translation>Donne un nom à ton Zibble&#xa0;:</translation>
    </message>
    <message>
        <source>Name for your pet</source>
        <translation>Nom de ton animal</translation>
    </message>
    <message>
        <source>Zibble</source>
        <comment>the picture of a Zibble, as a screen reader names it</comment>
        <translation>Zibble</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>the frame around the dialog, as a screen reader names it</comment>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Okay! Let&apos;s go!!</source>
        <translation>OK&#xa0;! On y va&#xa0;!!</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <comment>a button that picks a name; &amp; marks the key</comment>
        <translation>&amp;Hasard</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your Virtual Zibble?</source>
        <translation>Veux-tu vraiment réinitialiser ton Virtual Zibble&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1 is your own entry: it is left as it is</source>
        <translation>%1 est ta propre entrée&#xa0;: elle reste telle quelle</translation>
    </message>
    <message>
        <source>The game cannot find its launcher virtual-zibble, so it cannot start itself at login (it runs from where it was built, not where it is installed)</source>
        <translation>Le jeu ne trouve pas son lanceur virtual-zibble&#xa0;: il ne peut donc pas démarrer tout seul à la connexion (il tourne depuis l&apos;endroit où il a été compilé, pas depuis celui où il est installé)</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pet &amp;waits while I&apos;m away</source>
        <translation>L&apos;a&amp;nimal attend pendant mon absence</translation>
    </message>
    <message>
        <source>Notif&amp;y me when the pet needs me</source>
        <translation>Me &amp;prévenir quand l&apos;animal a besoin de moi</translation>
    </message>
    <message>
        <source>V&amp;olume</source>
        <translation>V&amp;olume</translation>
    </message>
    <message>
        <source>&amp;100%</source>
        <translation>&amp;100&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;75%</source>
        <translation>&amp;75&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;50%</source>
        <translation>&amp;50&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;25%</source>
        <translation>&amp;25&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Mute sounds</source>
        <translation>Couper le &amp;son</translation>
    </message>
    <message>
        <source>Always on &amp;top</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>&amp;Démarrer à la connexion</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Start at &amp;login (your own autostart entry is in place)</source>
        <translation>&amp;Démarrer à la connexion (ta propre entrée de démarrage automatique est en place)</translation>
    </message>
    <message>
        <source>Cannot keep the option in %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;option dans %1</translation>
    </message>
    <message>
        <source>Virtual Zibble is drawn at the new size from its next start.</source>
        <translation>Virtual Zibble s&apos;affichera à la nouvelle taille à partir de son prochain démarrage.</translation>
    </message>
    <message>
        <source>Virtual Zibble speaks the new language from its next start.</source>
        <translation>Virtual Zibble parlera la nouvelle langue à partir de son prochain démarrage.</translation>
    </message>
    <message>
        <source>Always on &amp;top (not allowed by this window system)</source>
        <translation>&amp;Toujours au premier plan (interdit par ce système de fenêtres)</translation>
    </message>
    <message>
        <source>At %1× Virtual Zibble does not fit this screen, so it is drawn at %2×.</source>
        <translation>À %1× Virtual Zibble ne tient pas sur cet écran&#xa0;: il est donc affiché à %2×.</translation>
    </message>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation>Langue du &amp;bureau</translation>
    </message>
</context>
<context>
    <name>Pet</name>
    <message>
        <source>baby</source>
        <extracomment>A stage of the pet&apos;s life, as in &quot;Zorg is currently a baby&quot;</extracomment>
        <translation>bébé</translation>
    </message>
    <message>
        <source>kid</source>
        <extracomment>A stage of the pet&apos;s life, as in &quot;Zorg is currently a kid&quot;</extracomment>
        <translation>enfant</translation>
    </message>
    <message>
        <source>teenager</source>
        <extracomment>A stage of the pet&apos;s life, as in &quot;Zorg is currently a teenager&quot;</extracomment>
        <translation>adolescent</translation>
    </message>
    <message>
        <source>grown up</source>
        <extracomment>A stage of the pet&apos;s life, as the list of backups names it</extracomment>
        <translation>adulte</translation>
    </message>
    <message>
        <source>citizen on his homeworld</source>
        <extracomment>A stage of the pet&apos;s life, as in &quot;Zorg is currently a citizen on his homeworld&quot;</extracomment>
        <translation>citoyen de sa planète natale</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Splash</source>
        <comment>the start-up picture&apos;s window</comment>
        <translation>Écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Virtual Zibble by Zibble Games</source>
        <translation>Virtual Zibble par Zibble Games</translation>
    </message>
    <message>
        <source>Alien is hungry</source>
        <translation>L&apos;extraterrestre a faim</translation>
    </message>
    <message>
        <source>Alien is thirsty</source>
        <translation>L&apos;extraterrestre a soif</translation>
    </message>
    <message>
        <source>Alien is ill</source>
        <translation>L&apos;extraterrestre est malade</translation>
    </message>
    <message>
        <source>Alien is dirty</source>
        <translation>L&apos;extraterrestre est sale</translation>
    </message>
    <message>
        <source>Show Zibble&apos;s statistics.</source>
        <translation>Afficher les statistiques de Zibble.</translation>
    </message>
    <message>
        <source>Ice-cream Treat</source>
        <translation>Une bonne glace</translation>
    </message>
    <message>
        <source>Hyperdermic Needle</source>
        <translation>Seringue hypodermique</translation>
    </message>
    <message>
        <source>Make Zibble Study</source>
        <translation>Faire étudier Zibble</translation>
    </message>
    <message>
        <source>Play Rock, scissors, paper.</source>
        <translation>Jouer à pierre, papier, ciseaux.</translation>
    </message>
    <message>
        <source>Memory Planets</source>
        <translation>Mémo-planètes</translation>
    </message>
    <message>
        <source>Play Baseball</source>
        <translation>Jouer au baseball</translation>
    </message>
    <message>
        <source>Play MasterMind</source>
        <translation>Jouer au Master Mind</translation>
    </message>
    <message>
        <source>Shoot the Saucers</source>
        <translation>Abats les soucoupes</translation>
    </message>
    <message>
        <source>Zibble Games 2.21</source>
        <comment>the maker&apos;s name and the game&apos;s version</comment>
        <translation>Zibble Games 2.21</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Ciseaux</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Enter Cheats Here!</source>
        <translation>Tape tes codes ici&#xa0;!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Nourriture</translation>
    </message>
    <message>
        <source>Drink</source>
        <translation>Boisson</translation>
    </message>
    <message>
        <source>Ice-cream</source>
        <translation>Glace</translation>
    </message>
    <message>
        <source>Needle</source>
        <translation>Seringue</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Étudier</translation>
    </message>
    <message>
        <source>Rock, scissors, paper</source>
        <translation>Pierre, papier, ciseaux</translation>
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
        <translation>La chambre de Zibble</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Papier peint</translation>
    </message>
    <message>
        <source>Room frame</source>
        <translation>Cadre de la chambre</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Balle</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Ta main</translation>
    </message>
    <message>
        <source>Zibble&apos;s hand</source>
        <translation>La main de Zibble</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Codes de triche</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Re&amp;set Zibble</source>
        <translation>&amp;Nouveau Zibble</translation>
    </message>
    <message>
        <source>&amp;Restore a backup…</source>
        <translation>&amp;Restaurer une sauvegarde…</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Change Wallpaper</source>
        <translation>&amp;Changer le papier peint</translation>
    </message>
    <message>
        <source>Wallpaper &amp;visible</source>
        <translation>Papier peint &amp;visible</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>V&amp;itesse</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Noisy buttons</source>
        <translation>&amp;Boutons sonores</translation>
    </message>
    <message>
        <source>&amp;Alert method</source>
        <translation>Mode d&apos;&amp;alerte</translation>
    </message>
    <message>
        <source>Play Alert.Wav</source>
        <translation>Jouer Alert.Wav</translation>
    </message>
    <message>
        <source>&amp;Maximize program</source>
        <translation>&amp;Agrandir le programme</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About Virtual Zibble</source>
        <translation>À &amp;propos de Virtual Zibble</translation>
    </message>
    <message>
        <source>No multimedia sound support detected.</source>
        <translation>Aucune prise en charge du son multimédia n&apos;a été détectée.</translation>
    </message>
    <message>
        <source>Warning, your display colours are set lower than 16 bit. Some of the colours will not look correct unless your palette is set to at least 16 bit! (High colour)</source>
        <translation>Attention, ton affichage est réglé sur moins de 16 bits de couleurs. Certaines couleurs ne s&apos;afficheront pas correctement tant que ta palette n&apos;est pas réglée sur au moins 16 bits&#xa0;! (Couleurs 16 bits)</translation>
    </message>
    <message>
        <source>This backup was replaced after the list was shown, so it is not restored. Open the list again to see what it holds now.</source>
        <translation>Cette sauvegarde a été remplacée après l&apos;affichage de la liste&#xa0;: elle n&apos;est donc pas restaurée. Rouvre la liste pour voir ce qu&apos;elle contient maintenant.</translation>
    </message>
    <message>
        <source>The pet you have now cannot be kept as a backup, so no other pet is brought back in its place.<byte value="xd"/>%1</source>
        <translation>L&apos;animal que tu as maintenant ne peut pas être gardé comme sauvegarde&#xa0;: aucun autre animal n&apos;est donc ramené à sa place.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>d MMMM, HH:mm</source>
        <comment>a date format; the month in words</comment>
        <translation>d MMMM &apos;à&apos; HH:mm</translation>
    </message>
    <message>
        <source>%1 is back, as saved on %2.</source>
        <translation>%1 est de retour, tel qu&apos;il a été enregistré le %2.</translation>
    </message>
</context>
<context>
    <name>Saucers</name>
    <message>
        <source>Difficulty?</source>
        <translation>Difficulté&#xa0;?</translation>
    </message>
    <message>
        <source>Difficulty Level:</source>
        <translation>Difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>One saucer</source>
        <translation>Une soucoupe</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Two saucers</source>
        <translation>Deux soucoupes</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Three saucers</source>
        <translation>Trois soucoupes</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <comment>the time left; %1 is a number of seconds, possibly below zero</comment>
        <translation>
            <numerusform>%1 seconde</numerusform>
            <numerusform>%1 secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Don&apos;t hit Zibble planets!</source>
        <translation>Ne touche pas les planètes Zibble&#xa0;!</translation>
    </message>
    <message>
        <source>Shoot the saucers!</source>
        <translation>Abats les soucoupes&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>menu item; &amp; marks the key</comment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu item; &amp; marks the key</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Terrain de jeu</translation>
    </message>
    <message>
        <source>Too far away to hit..</source>
        <translation>Trop loin pour la toucher..</translation>
    </message>
    <message>
        <source>Shoot him!</source>
        <translation>Descends-le&#xa0;!</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Il reste&#xa0;:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>1 Missile Available</source>
        <translation>1 missile disponible</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>outer space, the play field&apos;s ground</comment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Far planet</source>
        <translation>Planète lointaine</translation>
    </message>
    <message>
        <source>Saucer</source>
        <translation>Soucoupe</translation>
    </message>
    <message>
        <source>Big Zibble planet</source>
        <translation>Grande planète Zibble</translation>
    </message>
    <message>
        <source>Small Zibble planet</source>
        <translation>Petite planète Zibble</translation>
    </message>
    <message>
        <source>Bonus saucer</source>
        <translation>Soucoupe bonus</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Missile</translation>
    </message>
    <message>
        <source>Missile ready</source>
        <translation>Missile prêt</translation>
    </message>
    <message>
        <source>Your time&apos;s up!</source>
        <translation>Ton temps est écoulé&#xa0;!</translation>
    </message>
</context>
</TS>
