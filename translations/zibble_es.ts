<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>About Zibble version 2.21</source>
        <translation>Acerca de Zibble versión 2.21</translation>
    </message>
    <message>
        <source>Final Release 2.21 by Zibble Games</source>
        <translation>Versión final 2.21 de Zibble Games</translation>
    </message>
    <message>
        <source>Art, sounds and code made with love for Linux</source>
        <translation>Dibujos, sonidos y código hechos con amor para Linux</translation>
    </message>
    <message>
        <source>Get latest version from:</source>
        <translation>Última versión en:</translation>
    </message>
    <message>
        <source>Zibble waving</source>
        <translation>Zibble saludando</translation>
    </message>
    <message>
        <source>Zibble</source>
        <comment>the pet, as a screen reader names its picture</comment>
        <translation>Zibble</translation>
    </message>
    <message>
        <source>Zibble smiling</source>
        <translation>Zibble sonriendo</translation>
    </message>
    <message>
        <source>Okay, go away now</source>
        <translation>Vale, ya puedes irte</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>Restore a backup</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No backups yet: the game keeps one each time it saves your pet.</source>
        <translation>Todavía no hay copias de seguridad: el juego hace una cada vez que guarda a tu mascota.</translation>
    </message>
    <message>
        <source>Choose a saved pet to bring back. The pet you have now is kept as a backup first.</source>
        <translation>Elige la mascota guardada que quieres recuperar. Antes, la mascota que tienes ahora se guarda como copia de seguridad.</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <comment>a date format; the month in words</comment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy, HH:mm</translation>
    </message>
    <message>
        <source>Bring back %1 as saved on %2? The pet you have now is kept as a backup first.</source>
        <translation>¿Recuperar a %1 tal como se guardó el %2? Antes, la mascota que tienes ahora se guarda como copia de seguridad.</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>the stage of life of a backup&apos;s pet</comment>
        <translation>etapa desconocida</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Cannot open the folder %1</source>
        <translation>No se puede abrir la carpeta %1</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of its own</source>
        <translation>%1 es un enlace, no una carpeta propia</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>Cannot keep %1</source>
        <translation>No se puede conservar %1</translation>
    </message>
    <message>
        <source>%1  (changed or damaged since it was kept: cannot be restored)</source>
        <comment>%1 is when it was kept</comment>
        <translation>%1  (modificada o dañada después de guardarse: no se puede restaurar)</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>%1 year and 6 months</source>
        <translation>%1 año y 6 meses</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 año</translation>
    </message>
    <message>
        <source>%1  %2, %3, %4, %5, %6</source>
        <comment>a backup in the restore list: when it was kept, the pet&apos;s name, stage of life, age, weight, and alive or dead</comment>
        <translation>%1  %2, %3, %4, %5, %6</translation>
    </message>
    <message>
        <source>alive</source>
        <comment>of a backup&apos;s pet</comment>
        <translation>vivo</translation>
    </message>
    <message>
        <source>dead</source>
        <comment>of a backup&apos;s pet</comment>
        <translation>muerto</translation>
    </message>
    <message>
        <source>This backup was changed or damaged after it was kept, so it cannot be restored.</source>
        <translation>Esta copia de seguridad se modificó o se dañó después de guardarse, así que no se puede restaurar.</translation>
    </message>
    <message numerus="yes">
        <source>%n years and 6 months</source>
        <translation>
            <numerusform>%n año y 6 meses</numerusform>
            <numerusform>%n años y 6 meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Care</name>
    <message numerus="yes">
        <source>%1 is %n years and %2 months old and weighs %3 kilograms. %1 is currently a %4, and scores an average of %5% on his tests.</source>
        <comment>the pet&apos;s report: %1 its name, %n years and %2 months its age, %3 its weight in kilograms, %4 its stage of life, %5 its average test score in percent</comment>
        <translation>
            <numerusform>%1 tiene %n año y %2 meses, y pesa %3 kilos. Ahora mismo %1 es un %4 y saca una media del %5 % en sus exámenes.</numerusform>
            <numerusform>%1 tiene %n años y %2 meses, y pesa %3 kilos. Ahora mismo %1 es un %4 y saca una media del %5 % en sus exámenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>I&apos;m not hungry!</source>
        <translation>¡No tengo hambre!</translation>
    </message>
    <message>
        <source>I don&apos;t want one now..</source>
        <translation>Ahora no me apetece..</translation>
    </message>
    <message>
        <source>I feel very ill now!</source>
        <translation>¡Ahora me encuentro muy mal!</translation>
    </message>
    <message>
        <source>Please don&apos;t give me so much ice-cream again!</source>
        <translation>¡Por favor, no me vuelvas a dar tanto helado!</translation>
    </message>
    <message>
        <source>Your alien has died from all that ice-cream! Next time, don&apos;t give him so much!</source>
        <translation>¡Tu extraterrestre ha muerto de tanto helado! ¡La próxima vez no le des tanto!</translation>
    </message>
    <message>
        <source>*BURP!*</source>
        <translation>*¡BURP!*</translation>
    </message>
    <message>
        <source>That was nice!</source>
        <translation>¡Qué rico!</translation>
    </message>
    <message>
        <source>Oooh... I feel sick now!</source>
        <translation>Oooh... ¡Ahora me duele la tripa!</translation>
    </message>
    <message>
        <source>I&apos;m not thirsty!</source>
        <translation>¡No tengo sed!</translation>
    </message>
    <message>
        <source>Aah! Refreshing!</source>
        <translation>¡Aah! ¡Qué fresquito!</translation>
    </message>
    <message>
        <source>I don&apos;t need that!</source>
        <translation>¡No me hace falta!</translation>
    </message>
    <message>
        <source>Ouch! That hurts!!</source>
        <translation>¡Ay! ¡¡Eso duele!!</translation>
    </message>
    <message>
        <source>My diaper IS clean!</source>
        <translation>¡Mi pañal ESTÁ limpio!</translation>
    </message>
    <message>
        <source>I don&apos;t need a shower!</source>
        <translation>¡No necesito una ducha!</translation>
    </message>
    <message>
        <source>Thanks, that&apos;s better.</source>
        <translation>Gracias, así mejor.</translation>
    </message>
    <message>
        <source>No! I&apos;ve had enough! I want to play!</source>
        <translation>¡No! ¡Ya basta! ¡Quiero jugar!</translation>
    </message>
    <message>
        <source>I don&apos;t want to study now..</source>
        <translation>Ahora no quiero estudiar..</translation>
    </message>
    <message>
        <source>I&apos;m done studying!</source>
        <translation>¡Ya he terminado de estudiar!</translation>
    </message>
    <message>
        <source>*YAWN* What is it?</source>
        <translation>*BOSTEZO* ¿Qué pasa?</translation>
    </message>
    <message>
        <source>Go away! I&apos;m trying to take a nap!</source>
        <translation>¡Vete! ¡Que estoy echando la siesta!</translation>
    </message>
    <message>
        <source>Sleep now, play later!</source>
        <translation>¡Ahora a dormir, luego a jugar!</translation>
    </message>
    <message>
        <source>ZZZZZZZZZ</source>
        <comment>the pet snores</comment>
        <translation>ZZZZZZZZZ</translation>
    </message>
    <message>
        <source>*CLONK!*</source>
        <translation>*¡CLONC!*</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp|JPEG&apos;s (*.jpg *.jpeg)|*.jpg; *.jpeg</source>
        <comment>file dialog filters, written caption|patterns|caption|patterns: translate only the captions</comment>
        <translation>Mapas de bits (*.bmp)|*.bmp|Imágenes JPEG (*.jpg *.jpeg)|*.jpg; *.jpeg</translation>
    </message>
    <message>
        <source>The wallpaper&apos;s file name has a line break in it, so it cannot be remembered. Please rename the file or choose another one.</source>
        <translation>El nombre del archivo del fondo tiene un salto de línea, así que no se puede recordar. Cambia el nombre del archivo o elige otro.</translation>
    </message>
    <message>
        <source>Cannot return to the folder %1</source>
        <translation>No se puede volver a la carpeta %1</translation>
    </message>
    <message>
        <source>Your Zibble is now much smarter!</source>
        <translation>¡Tu Zibble ahora es mucho más listo!</translation>
    </message>
    <message>
        <source>Your Zibble is now fatter.</source>
        <translation>Tu Zibble ahora está más gordo.</translation>
    </message>
    <message>
        <source>Invulnerability!</source>
        <translation>¡Invulnerabilidad!</translation>
    </message>
    <message>
        <source>Do you like Virtual Zibble? Then try Moon Garden, the calm little game of flowers on the Moon, also by Zibble Games: %1</source>
        <translation>¿Te gusta Virtual Zibble? Pues prueba Moon Garden, el tranquilo jueguecito de flores en la Luna, también de Zibble Games: %1</translation>
    </message>
    <message>
        <source>Please note, because the baby is not supposed to play baseball, he will become invisible while playing it.</source>
        <translation>Ten en cuenta que, como el bebé no debería jugar al béisbol, se volverá invisible mientras juegue.</translation>
    </message>
    <message>
        <source>How dare you enter such vulgar words into my innocent program!</source>
        <translation>¡Cómo te atreves a escribir palabras tan groseras en mi inocente programa!</translation>
    </message>
    <message>
        <source>People who will type such foul language do <byte value="xd"/>not deserve to play this game, thus I will end it!</source>
        <translation>Quien escribe palabrotas así no <byte value="xd"/>merece jugar a este juego, ¡así que lo voy a cerrar!</translation>
    </message>
    <message>
        <source>Shoot the Saucers to reveal a terrible alien menace!</source>
        <translation>¡Dispara a los platillos para descubrir una terrible amenaza alienígena!</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Show</source>
        <comment>a notification&apos;s action: brings the game&apos;s window to the front</comment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Barra de título</translation>
    </message>
    <message>
        <source>Minimize</source>
        <comment>a button of a window&apos;s title bar</comment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>a button of a window&apos;s title bar</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>What Zibble says</source>
        <comment>the status line, as a screen reader describes it</comment>
        <translation>Lo que dice Zibble</translation>
    </message>
    <message>
        <source>(key %1)</source>
        <comment>a tooltip: the key that does what the control does</comment>
        <translation>(tecla %1)</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <comment>a tooltip: the control&apos;s hint, then the key that does what it does</comment>
        <translation>%1 (tecla %2)</translation>
    </message>
    <message>
        <source>Key %1</source>
        <comment>a control&apos;s description: the key that does what it does</comment>
        <translation>Tecla %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Virtual Zibble did not end properly last time, so your pet&apos;s last moments were not saved. %1 as it was at %2 is kept: to bring it back, choose the newest save in Options &gt; Restore a backup.</source>
        <comment>%1 is the pet&apos;s name, %2 the time it was kept</comment>
        <translation>Virtual Zibble no se cerró bien la última vez, así que los últimos momentos de tu mascota no se guardaron. Se ha conservado a %1 tal como estaba a las %2: para recuperarlo, elige la copia más reciente en Opciones &gt; Restaurar una copia de seguridad.</translation>
    </message>
    <message>
        <source>HH:mm, d MMMM</source>
        <comment>a date format; the month in words</comment>
        <translation>HH:mm &apos;del&apos; d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>Warning, the statistics file (stats.txt) cannot be found.<byte value="xd"/>Your pet will have to be reset!</source>
        <translation>Atención: no se encuentra el archivo de estadísticas (stats.txt).<byte value="xd"/>¡Habrá que reiniciar tu mascota!</translation>
    </message>
    <message>
        <source>The data in the statistics file has been corrupted. The statistics will have to be reset.</source>
        <translation>Los datos del archivo de estadísticas están dañados. Habrá que reiniciar las estadísticas.</translation>
    </message>
    <message>
        <source>An earlier save of your pet can be brought back with Options &gt; Restore a backup.</source>
        <translation>Puedes recuperar una copia anterior de tu mascota con Opciones &gt; Restaurar una copia de seguridad.</translation>
    </message>
    <message>
        <source>The checksum in the file was %1 while the calculated one is %2</source>
        <translation>La suma de control del archivo era %1, pero la calculada es %2</translation>
    </message>
    <message>
        <source>No backup of your pet can be kept: %1.<byte value="xd"/>Your pet is still saved as always; Options &gt; Restore a backup has nothing new.</source>
        <comment>%1 says what went wrong</comment>
        <translation>No se puede hacer ninguna copia de seguridad de tu mascota: %1.<byte value="xd"/>Tu mascota se sigue guardando como siempre; en Opciones &gt; Restaurar una copia de seguridad no habrá nada nuevo.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>No se puede reemplazar %1: %2</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>Not now...</source>
        <comment>the pet turns down a game</comment>
        <translation>Ahora no...</translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>the menu bar, as a screen reader names it</comment>
        <translation>Menú</translation>
    </message>
    <message>
        <source>That was fun!</source>
        <comment>the pet speaks</comment>
        <translation>¡Qué divertido!</translation>
    </message>
    <message>
        <source>It&apos;s a tie!</source>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <comment>%1 is the pet&apos;s name</comment>
        <translation>¡Gana %1!</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>¡Ganas tú!</translation>
    </message>
    <message>
        <source>Here comes the pitch...</source>
        <translation>Ahí va el lanzamiento...</translation>
    </message>
    <message>
        <source>*WHACK!*</source>
        <comment>the sound of the bat hitting the ball</comment>
        <translation>*¡PAM!*</translation>
    </message>
    <message>
        <source>Miss!</source>
        <translation>¡Fallo!</translation>
    </message>
    <message>
        <source>Rock, scissors or paper?</source>
        <translation>¿Piedra, tijera o papel?</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Virtual Zibble Help</source>
        <translation>Ayuda de Virtual Zibble</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>the title of the one page shown when there is no help file</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The help file zibble.hlp cannot be found.</source>
        <translation>No se encuentra el archivo de ayuda zibble.hlp.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Virtual Zibble cannot start.</source>
        <translation>Virtual Zibble no puede arrancar.</translation>
    </message>
    <message>
        <source>There is no private folder for the marker that keeps a second copy of the game from starting, so more than one copy can run.</source>
        <translation>No hay ninguna carpeta privada para la marca que impide que se abra una segunda copia del juego, así que pueden funcionar varias copias a la vez.</translation>
    </message>
    <message>
        <source>The marker that keeps a second copy of the game from starting cannot be made in %1, so more than one copy can run.</source>
        <translation>No se puede crear en %1 la marca que impide que se abra una segunda copia del juego, así que pueden funcionar varias copias a la vez.</translation>
    </message>
    <message>
        <source>Another copy of the game is running (process %1) but does not answer.
Close it or end that process, then start the game again.</source>
        <translation>Hay otra copia del juego en marcha (proceso %1), pero no responde.
Ciérrala o termina ese proceso, y luego vuelve a abrir el juego.</translation>
    </message>
    <message>
        <source>The folder for your pet cannot be made: %1 (%2).</source>
        <translation>No se puede crear la carpeta de tu mascota: %1 (%2).</translation>
    </message>
    <message>
        <source>The folder for your pet cannot be opened (%1).</source>
        <translation>No se puede abrir la carpeta de tu mascota (%1).</translation>
    </message>
</context>
<context>
    <name>Life</name>
    <message>
        <source>*YAWN*</source>
        <comment>the pet yawns as it wakes</comment>
        <translation>*BOSTEZO*</translation>
    </message>
    <message>
        <source>Oatmeal Cereal</source>
        <translation>Papilla de cereales</translation>
    </message>
    <message>
        <source>Ice-cream cone</source>
        <translation>Cucurucho de helado</translation>
    </message>
    <message>
        <source>Fresh Milk</source>
        <translation>Leche fresca</translation>
    </message>
    <message>
        <source>Clean Zibble&apos;s Diaper</source>
        <translation>Cambiar el pañal a Zibble</translation>
    </message>
    <message>
        <source>Monolith Burger</source>
        <translation>Hamburguesa Monolito</translation>
    </message>
    <message>
        <source>Ice-cream lolly</source>
        <translation>Polo de helado</translation>
    </message>
    <message>
        <source>Cosmic Cola</source>
        <translation>Cola Cósmica</translation>
    </message>
    <message>
        <source>Give Zibble a shower</source>
        <translation>Duchar a Zibble</translation>
    </message>
    <message>
        <source>Hic!</source>
        <comment>the pet has the hiccups</comment>
        <translation>¡Hip!</translation>
    </message>
    <message>
        <source>I&apos;m hungry!</source>
        <translation>¡Tengo hambre!</translation>
    </message>
    <message>
        <source>I&apos;m thirsty!</source>
        <translation>¡Tengo sed!</translation>
    </message>
    <message>
        <source>I need a new diaper!</source>
        <translation>¡Necesito un pañal nuevo!</translation>
    </message>
    <message>
        <source>I think I need a shower!</source>
        <translation>¡Creo que necesito una ducha!</translation>
    </message>
    <message>
        <source>I am ill!</source>
        <translation>¡Estoy malito!</translation>
    </message>
    <message>
        <source>I&apos;m very weak from hunger..</source>
        <translation>Estoy muy débil de hambre..</translation>
    </message>
    <message>
        <source>Your alien has died from hunger! Make sure he is well fed next time!</source>
        <translation>¡Tu extraterrestre ha muerto de hambre! ¡La próxima vez asegúrate de que coma bien!</translation>
    </message>
    <message>
        <source>Your alien has died from thirst! He isn&apos;t a camel you know!</source>
        <translation>¡Tu extraterrestre ha muerto de sed! ¡Que no es un camello!</translation>
    </message>
    <message>
        <source>Your alien has died from illness! Try and take better care of him next time! </source>
        <translation>¡Tu extraterrestre ha muerto de una enfermedad! ¡La próxima vez intenta cuidarlo mejor! </translation>
    </message>
    <message>
        <source>Your alien has died from contamination! Clean his diapers next time!</source>
        <translation>¡Tu extraterrestre ha muerto por la suciedad! ¡La próxima vez cámbiale los pañales!</translation>
    </message>
    <message>
        <source>Rest In Peace</source>
        <translation>Descanse en paz</translation>
    </message>
    <message>
        <source>All grown up! Options &gt; Reset Zibble for a new pet</source>
        <translation>¡Ya es adulto! Otra mascota: Opciones &gt; Reiniciar Zibble</translation>
    </message>
    <message>
        <source>Your Zibble has died. Options &gt; Reset Zibble for a new pet</source>
        <translation>Tu Zibble ha muerto. Opciones &gt; Reiniciar Zibble</translation>
    </message>
    <message>
        <source>You have to reset your Zibble..</source>
        <translation>Tienes que reiniciar tu Zibble..</translation>
    </message>
</context>
<context>
    <name>MasterMind</name>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a position with no peg in it</comment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Master Mind!</source>
        <translation>¡Master Mind!</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <comment>menu item; &amp; marks the key, which must differ from that of &quot;&amp;How&apos;s this?&quot;</comment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Select colour for position 1:</source>
        <translation>Color para la posición 1:</translation>
    </message>
    <message>
        <source>Correct colours and positions:</source>
        <comment>over the secret, shown at the end of a game</comment>
        <translation>La combinación correcta:</translation>
    </message>
    <message>
        <source>&amp;How&apos;s this?</source>
        <comment>button that scores a guess; &amp; marks the key</comment>
        <translation>¿&amp;Qué tal?</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>Key %1 empties it</source>
        <comment>%1 is a digit; it: the position</comment>
        <translation>La tecla %1 la vacía</translation>
    </message>
    <message>
        <source>Guesses</source>
        <comment>the list of guesses made</comment>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Indicación</translation>
    </message>
    <message>
        <source>Position %1, %2</source>
        <comment>%2 is the colour of the peg in it</comment>
        <translation>Posición %1, %2</translation>
    </message>
    <message>
        <source>Secret %1, %2</source>
        <comment>%2 is the colour of the secret&apos;s peg</comment>
        <translation>Secreto %1, %2</translation>
    </message>
    <message>
        <source>Guess %1: %2. P:%3 C:%4</source>
        <comment>%2 lists the guess&apos;s colours; P: positions right, C: colours right, as drawn beside the guess</comment>
        <translation>Intento %1: %2. P:%3 C:%4</translation>
    </message>
    <message>
        <source>No guesses yet</source>
        <translation>Aún no hay intentos</translation>
    </message>
    <message>
        <source>Select colour for position %1</source>
        <translation>Color para la posición %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Positions(s) right</source>
        <translation>
            <numerusform>%n posición correcta</numerusform>
            <numerusform>%n posiciones correctas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Colour(s) right</source>
        <translation>
            <numerusform>%n color correcto</numerusform>
            <numerusform>%n colores correctos</numerusform>
        </translation>
    </message>
    <message>
        <source>You win!!!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>You lose!</source>
        <translation>¡Has perdido!</translation>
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
        <translation>Planeta azul</translation>
    </message>
    <message>
        <source>Red planet</source>
        <translation>Planeta rojo</translation>
    </message>
    <message>
        <source>Green planet</source>
        <translation>Planeta verde</translation>
    </message>
    <message>
        <source>Purple planet</source>
        <translation>Planeta morado</translation>
    </message>
    <message>
        <source>Yellow planet</source>
        <translation>Planeta amarillo</translation>
    </message>
    <message>
        <source>Game over!</source>
        <translation>¡Fin del juego!</translation>
    </message>
    <message>
        <source>Memory Planets</source>
        <translation>Memoria planetaria</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu item; &amp; marks the key</comment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Length of sequence:</source>
        <translation>Longitud de la serie:</translation>
    </message>
    <message>
        <source>Guesses left:</source>
        <translation>Intentos:</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Hmm, that&apos;s not it.</source>
        <translation>Mmm, así no es.</translation>
    </message>
    <message>
        <source>Uh oh, you&apos;re out of guesses. Try again!</source>
        <translation>¡Oh, oh! Te has quedado sin intentos. ¡Vuelve a probar!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Conseguido!</translation>
    </message>
</context>
<context>
    <name>Name</name>
    <message>
        <source>This is %1</source>
        <comment>the pet&apos;s hint: %1 is its name</comment>
        <translation>Este es %1</translation>
    </message>
    <message>
        <source>Enter a name for your new pet:</source>
        <translation>Ponle nombre a tu nueva mascota:</translation>
    </message>
    <message>
        <source>by Zibble Games</source>
        <translation>de Zibble Games</translation>
    </message>
    <message>
        <source>Please enter a name for your pet Zibble:</source>
        <translation>Escribe un nombre para tu Zibble:</translation>
    </message>
    <message>
        <source>Name for your pet</source>
        <translation>Nombre de tu mascota</translation>
    </message>
    <message>
        <source>Zibble</source>
        <comment>the picture of a Zibble, as a screen reader names it</comment>
        <translation>Zibble</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>the frame around the dialog, as a screen reader names it</comment>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Okay! Let&apos;s go!!</source>
        <translation>¡Vale! ¡Vamos!</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <comment>a button that picks a name; &amp; marks the key</comment>
        <translation>&amp;Al azar</translation>
    </message>
    <message>
        <source>Are you sure you want to reset your Virtual Zibble?</source>
        <translation>¿Seguro que quieres reiniciar tu Virtual Zibble?</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1 is your own entry: it is left as it is</source>
        <translation>%1 es una entrada tuya: se deja como está</translation>
    </message>
    <message>
        <source>The game cannot find its launcher virtual-zibble, so it cannot start itself at login (it runs from where it was built, not where it is installed)</source>
        <translation>El juego no encuentra su lanzador virtual-zibble, así que no puede iniciarse con la sesión (se está ejecutando desde donde se compiló, no desde donde está instalado)</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>Pet &amp;waits while I&apos;m away</source>
        <translation>La mascota &amp;espera si no estoy</translation>
    </message>
    <message>
        <source>Notif&amp;y me when the pet needs me</source>
        <translation>Avisar&amp;me cuando la mascota me necesite</translation>
    </message>
    <message>
        <source>V&amp;olume</source>
        <translation>V&amp;olumen</translation>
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
        <translation>&amp;Silenciar sonidos</translation>
    </message>
    <message>
        <source>Always on &amp;top</source>
        <translation>Siempre en primer &amp;plano</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Iniciar con &amp;la sesión</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Start at &amp;login (your own autostart entry is in place)</source>
        <translation>Iniciar con &amp;la sesión (ya hay una entrada de inicio automático tuya)</translation>
    </message>
    <message>
        <source>Cannot keep the option in %1</source>
        <translation>No se puede guardar la opción en %1</translation>
    </message>
    <message>
        <source>Virtual Zibble is drawn at the new size from its next start.</source>
        <translation>Virtual Zibble se verá con el nuevo tamaño la próxima vez que se abra.</translation>
    </message>
    <message>
        <source>Virtual Zibble speaks the new language from its next start.</source>
        <translation>Virtual Zibble hablará el nuevo idioma la próxima vez que se abra.</translation>
    </message>
    <message>
        <source>Always on &amp;top (not allowed by this window system)</source>
        <translation>Siempre en primer &amp;plano (este sistema de ventanas no lo permite)</translation>
    </message>
    <message>
        <source>At %1× Virtual Zibble does not fit this screen, so it is drawn at %2×.</source>
        <translation>A %1× Virtual Zibble no cabe en esta pantalla, así que se muestra a %2×.</translation>
    </message>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation>&amp;Como el escritorio</translation>
    </message>
</context>
<context>
    <name>Pet</name>
    <message>
        <source>baby</source>
        <extracomment>A stage of the pet&apos;s life, as in &quot;Zorg is currently a baby&quot;</extracomment>
        <translation>bebé</translation>
    </message>
    <message>
        <source>kid</source>
        <extracomment>A stage of the pet&apos;s life, as in &quot;Zorg is currently a kid&quot;</extracomment>
        <translation>niño</translation>
    </message>
    <message>
        <source>teenager</source>
        <extracomment>A stage of the pet&apos;s life, as in &quot;Zorg is currently a teenager&quot;</extracomment>
        <translation>adolescente</translation>
    </message>
    <message>
        <source>grown up</source>
        <extracomment>A stage of the pet&apos;s life, as the list of backups names it</extracomment>
        <translation>adulto</translation>
    </message>
    <message>
        <source>citizen on his homeworld</source>
        <extracomment>A stage of the pet&apos;s life, as in &quot;Zorg is currently a citizen on his homeworld&quot;</extracomment>
        <translation>ciudadano de su planeta natal</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Splash</source>
        <comment>the start-up picture&apos;s window</comment>
        <translation>Pantalla de inicio</translation>
    </message>
    <message>
        <source>Virtual Zibble by Zibble Games</source>
        <translation>Virtual Zibble, de Zibble Games</translation>
    </message>
    <message>
        <source>Alien is hungry</source>
        <translation>El extraterrestre tiene hambre</translation>
    </message>
    <message>
        <source>Alien is thirsty</source>
        <translation>El extraterrestre tiene sed</translation>
    </message>
    <message>
        <source>Alien is ill</source>
        <translation>El extraterrestre está malo</translation>
    </message>
    <message>
        <source>Alien is dirty</source>
        <translation>El extraterrestre está sucio</translation>
    </message>
    <message>
        <source>Show Zibble&apos;s statistics.</source>
        <translation>Ver las estadísticas de Zibble.</translation>
    </message>
    <message>
        <source>Ice-cream Treat</source>
        <translation>Capricho helado</translation>
    </message>
    <message>
        <source>Hyperdermic Needle</source>
        <translation>Aguja hipodérmica</translation>
    </message>
    <message>
        <source>Make Zibble Study</source>
        <translation>Poner a Zibble a estudiar</translation>
    </message>
    <message>
        <source>Play Rock, scissors, paper.</source>
        <translation>Jugar a piedra, tijera, papel.</translation>
    </message>
    <message>
        <source>Memory Planets</source>
        <translation>Memoria planetaria</translation>
    </message>
    <message>
        <source>Play Baseball</source>
        <translation>Jugar al béisbol</translation>
    </message>
    <message>
        <source>Play MasterMind</source>
        <translation>Jugar a Master Mind</translation>
    </message>
    <message>
        <source>Shoot the Saucers</source>
        <translation>Dispara a los platillos</translation>
    </message>
    <message>
        <source>Zibble Games 2.21</source>
        <comment>the maker&apos;s name and the game&apos;s version</comment>
        <translation>Zibble Games 2.21</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Piedra</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Tijera</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Enter Cheats Here!</source>
        <translation>¡Escribe trucos aquí!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Drink</source>
        <translation>Bebida</translation>
    </message>
    <message>
        <source>Ice-cream</source>
        <translation>Helado</translation>
    </message>
    <message>
        <source>Needle</source>
        <translation>Aguja</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Estudiar</translation>
    </message>
    <message>
        <source>Rock, scissors, paper</source>
        <translation>Piedra, tijera, papel</translation>
    </message>
    <message>
        <source>Baseball</source>
        <translation>Béisbol</translation>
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
        <translation>Habitación de Zibble</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Room frame</source>
        <translation>Marco de la habitación</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Pelota</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Tu mano</translation>
    </message>
    <message>
        <source>Zibble&apos;s hand</source>
        <translation>Mano de Zibble</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Cheats</source>
        <translation>Trucos</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Re&amp;set Zibble</source>
        <translation>Re&amp;iniciar Zibble</translation>
    </message>
    <message>
        <source>&amp;Restore a backup…</source>
        <translation>&amp;Restaurar una copia de seguridad…</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Change Wallpaper</source>
        <translation>&amp;Cambiar fondo</translation>
    </message>
    <message>
        <source>Wallpaper &amp;visible</source>
        <translation>&amp;Fondo visible</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Noisy buttons</source>
        <translation>Botones so&amp;noros</translation>
    </message>
    <message>
        <source>&amp;Alert method</source>
        <translation>Método de &amp;aviso</translation>
    </message>
    <message>
        <source>Play Alert.Wav</source>
        <translation>Reproducir Alert.Wav</translation>
    </message>
    <message>
        <source>&amp;Maximize program</source>
        <translation>&amp;Maximizar programa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About Virtual Zibble</source>
        <translation>&amp;Acerca de Virtual Zibble</translation>
    </message>
    <message>
        <source>No multimedia sound support detected.</source>
        <translation>No se ha detectado soporte de sonido multimedia.</translation>
    </message>
    <message>
        <source>Warning, your display colours are set lower than 16 bit. Some of the colours will not look correct unless your palette is set to at least 16 bit! (High colour)</source>
        <translation>Atención: tu pantalla tiene menos de 16 bits de color. ¡Algunos colores no se verán bien si no pones la paleta en 16 bits como mínimo! (Color de alta densidad)</translation>
    </message>
    <message>
        <source>This backup was replaced after the list was shown, so it is not restored. Open the list again to see what it holds now.</source>
        <translation>Esta copia de seguridad se sustituyó después de mostrarse la lista, así que no se restaura. Vuelve a abrir la lista para ver lo que contiene ahora.</translation>
    </message>
    <message>
        <source>The pet you have now cannot be kept as a backup, so no other pet is brought back in its place.<byte value="xd"/>%1</source>
        <translation>La mascota que tienes ahora no se puede guardar como copia de seguridad, así que no se recupera ninguna otra en su lugar.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>d MMMM, HH:mm</source>
        <comment>a date format; the month in words</comment>
        <translation>d &apos;de&apos; MMMM, HH:mm</translation>
    </message>
    <message>
        <source>%1 is back, as saved on %2.</source>
        <translation>%1 ha vuelto, guardado el %2.</translation>
    </message>
</context>
<context>
    <name>Saucers</name>
    <message>
        <source>Difficulty?</source>
        <translation>¿Dificultad?</translation>
    </message>
    <message>
        <source>Difficulty Level:</source>
        <translation>Dificultad:</translation>
    </message>
    <message>
        <source>One saucer</source>
        <translation>Un platillo</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Two saucers</source>
        <translation>Dos platillos</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Three saucers</source>
        <translation>Tres platillos</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <comment>the time left; %1 is a number of seconds, possibly below zero</comment>
        <translation>
            <numerusform>%1 segundo</numerusform>
            <numerusform>%1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Don&apos;t hit Zibble planets!</source>
        <translation>¡No le des a los planetas Zibble!</translation>
    </message>
    <message>
        <source>Shoot the saucers!</source>
        <translation>¡Dispara a los platillos!</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>menu item; &amp; marks the key</comment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu item; &amp; marks the key</comment>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Campo de juego</translation>
    </message>
    <message>
        <source>Too far away to hit..</source>
        <translation>Demasiado lejos para darle..</translation>
    </message>
    <message>
        <source>Shoot him!</source>
        <translation>¡Dispárale!</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>1 Missile Available</source>
        <translation>1 misil disponible</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>outer space, the play field&apos;s ground</comment>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Far planet</source>
        <translation>Planeta lejano</translation>
    </message>
    <message>
        <source>Saucer</source>
        <translation>Platillo</translation>
    </message>
    <message>
        <source>Big Zibble planet</source>
        <translation>Planeta Zibble grande</translation>
    </message>
    <message>
        <source>Small Zibble planet</source>
        <translation>Planeta Zibble pequeño</translation>
    </message>
    <message>
        <source>Bonus saucer</source>
        <translation>Platillo de premio</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Misil</translation>
    </message>
    <message>
        <source>Missile ready</source>
        <translation>Misil listo</translation>
    </message>
    <message>
        <source>Your time&apos;s up!</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
</context>
</TS>
