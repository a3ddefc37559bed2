<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>Kuvaro Game</source>
        <translation>O jogo Kuvaro</translation>
    </message>
    <message>
        <source>The aim of the game: To fill up the perimeter around the marker with the flying figures.</source>
        <translation>O objetivo do jogo: preencher o contorno do marcador com as figuras voadoras.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Best Res.</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>Kuvaro</source>
        <translation>Kuvaro</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with flying figures</source>
        <translation>Preencha o anel em volta do marcador com figuras voadoras</translation>
    </message>
    <message>
        <source>The Kuvaro developers</source>
        <translation>Os desenvolvedores do Kuvaro</translation>
    </message>
    <message>
        <source>Kuvaro is a puzzle game in three dimensions. Figures of four blocks fly in from the four sides of a square board, one after another. You never steer a figure: you move the whole pile instead, so that the figure meets it where you want.</source>
        <translation>Kuvaro é um jogo de raciocínio em três dimensões. Figuras de quatro blocos chegam voando, uma após a outra, dos quatro lados de um tabuleiro quadrado. Você nunca conduz uma figura: em vez disso, move a pilha inteira, para que a figura a encontre onde você quiser.</translation>
    </message>
    <message>
        <source>Fill the eight cells around the marker and the ring is cut out, the pile closes up and the blocks removed count as your bonus. A game ends when a new figure hits the pile on its very first step; the best results are kept in a table.</source>
        <translation>Preencha as oito casas em volta do marcador e o anel é recortado, a pilha se fecha e os blocos removidos contam como seu bônus. Uma partida termina quando uma figura nova atinge a pilha logo no primeiro passo; os melhores resultados ficam guardados em uma tabela.</translation>
    </message>
    <message>
        <source>The arrow keys shift the pile, the space bar turns the flying figure</source>
        <translation>As setas deslocam a pilha, a barra de espaço gira a figura voadora</translation>
    </message>
    <message>
        <source>H shows how to play: the four rules, with pictures drawn by the game itself</source>
        <translation>H mostra como jogar: as quatro regras, com imagens desenhadas pelo próprio jogo</translation>
    </message>
    <message>
        <source>G outlines where the flying figure will stop</source>
        <translation>G contorna o lugar onde a figura voadora vai parar</translation>
    </message>
    <message>
        <source>Drag with the mouse to turn the view</source>
        <translation>Arraste com o mouse para girar a visão</translation>
    </message>
    <message>
        <source>Four balls on the board start a new game, a demonstration, the About box or leave</source>
        <translation>Quatro bolas no tabuleiro iniciam uma partida nova, uma demonstração, a janela Sobre ou saem do jogo</translation>
    </message>
    <message>
        <source>P pauses the game, and so does switching to another program; the pause sign lists the keys</source>
        <translation>P pausa o jogo, assim como trocar para outro programa; o aviso de pausa lista as teclas</translation>
    </message>
    <message>
        <source>Every shift, turn, landing and ring cut out has a short sound of its own; M turns the sound off or on, and the choice is remembered</source>
        <translation>Cada deslocamento, giro, pouso e anel recortado tem um som curto próprio; M desliga ou liga o som, e a escolha é lembrada</translation>
    </message>
    <message>
        <source>S shows the score above the board: the bonus, the game time and the best bonus</source>
        <translation>S mostra o placar acima do tabuleiro: o bônus, o tempo de jogo e o melhor bônus</translation>
    </message>
    <message>
        <source>F11 plays full screen; F11 again or Escape gives the window back</source>
        <translation>F11 joga em tela cheia; F11 de novo ou Esc devolve a janela</translation>
    </message>
    <message>
        <source>The pile with its marker, a figure flying in and the four menu balls</source>
        <translation>A pilha com seu marcador, uma figura chegando em voo e as quatro bolas do menu</translation>
    </message>
    <message>
        <source>The first release: the game, its results table, and packages for the desktop.</source>
        <translation>A primeira versão: o jogo, sua tabela de resultados e pacotes para o desktop.</translation>
    </message>
    <message>
        <source>Ctrl+, opens the preferences: every choice in one window, the volume, a key of your own for each action, and a high-contrast marker that stands out for every kind of colour vision</source>
        <translation>Ctrl+, abre as preferências: todas as escolhas em uma janela, o volume, uma tecla sua para cada ação e um marcador de alto contraste que se destaca para qualquer tipo de visão de cores</translation>
    </message>
    <message>
        <source>- and + turn the volume down or up</source>
        <translation>- e + abaixam ou aumentam o volume</translation>
    </message>
    <message>
        <source>A gamepad plays it too, from the first figure through the end of a game and its results table</source>
        <translation>Também se joga com controle, da primeira figura até o fim da partida e sua tabela de resultados</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>kuvaro: your choices hold for this run only: there is no home folder to keep them in</source>
        <translation>kuvaro: suas escolhas valem só para esta execução: não há pasta pessoal onde guardá-las</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: another user may change %1</source>
        <translation>kuvaro: suas escolhas valem só para esta execução: outro usuário pode alterar %1</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is a link of another user&apos;s or to another user&apos;s file</source>
        <translation>kuvaro: suas escolhas valem só para esta execução: %1 é um link de outro usuário ou para o arquivo de outro usuário</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: %1 is over 64 KiB, too large to be the game&apos;s, and is left as it is</source>
        <translation>kuvaro: suas escolhas valem só para esta execução: %1 passa de 64 KiB, grande demais para ser do jogo, e fica como está</translation>
    </message>
    <message>
        <source>kuvaro: your choices hold for this run only: saving them would take %1 over 64 KiB, too large to be the game&apos;s, so it is left as it is</source>
        <translation>kuvaro: suas escolhas valem só para esta execução: salvá-las faria %1 passar de 64 KiB, grande demais para ser do jogo, então ele fica como está</translation>
    </message>
    <message>
        <source>kuvaro: another copy of the game was saving your choices in %1; your change is saved with the next one</source>
        <translation>kuvaro: outra cópia do jogo estava salvando suas escolhas em %1; sua alteração será salva com a próxima</translation>
    </message>
    <message>
        <source>kuvaro: cannot keep your choices in %1: %2</source>
        <translation>kuvaro: não é possível guardar suas escolhas em %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the sound off for this run; M turns it on again.</source>
        <translation>Iniciar desta vez sem som; M liga o som de novo.</translation>
    </message>
    <message>
        <source>Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring
around the marker. The best results are kept in stat.txt beside the program or,
for an installed game, in ~/.local/share/kuvaro/.</source>
        <translation>Kuvaro: um jogo de raciocínio em 3D. Mova a pilha para que as figuras voadoras
preencham o anel em volta do marcador. Os melhores resultados ficam em stat.txt ao
lado do programa ou, num jogo instalado, em ~/.local/share/kuvaro/.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Play the replay FILE through the rules without a window and print the bonus and seconds it reproduces.</source>
        <translation>Reproduzir a gravação ARQUIVO pelas regras, sem janela, e mostrar o bônus e os segundos que ela dá.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kuvaro</source>
        <translation>Kuvaro</translation>
    </message>
    <message>
        <source>Puzzle Game</source>
        <translation>Jogo de raciocínio</translation>
    </message>
    <message>
        <source>Fill the ring around the marker with the flying figures</source>
        <translation>Preencha o anel em volta do marcador com as figuras voadoras</translation>
    </message>
    <message>
        <source>puzzle;blocks;3D;ring;</source>
        <comment>Search words, each followed by a semicolon; the English ones may stay beside yours</comment>
        <translation>quebra-cabeça;raciocínio;blocos;3D;anel;puzzle;blocks;</translation>
    </message>
</context>
<context>
    <name>EndOfGame</name>
    <message numerus="yes">
        <source>Game Stopt! You recive %n bonus. Press OK for contune</source>
        <translation>
            <numerusform>Fim de jogo! Você recebe %n ponto de bônus. Pressione OK para continuar.</numerusform>
            <numerusform>Fim de jogo! Você recebe %n pontos de bônus. Pressione OK para continuar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>kuvaro: this game could not be kept in %1: %2</source>
        <translation>kuvaro: esta partida não pôde ser guardada em %1: %2</translation>
    </message>
    <message>
        <source>kuvaro: %1 is no history of this version of the game and is left as it is</source>
        <translation>kuvaro: %1 não é um histórico desta versão do jogo e fica como está</translation>
    </message>
    <message>
        <source>kuvaro: this game&apos;s record does not play back; it is kept all the same</source>
        <translation>kuvaro: a gravação desta partida não se reproduz; ela é guardada mesmo assim</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Fill the eight cells around the &lt;b&gt;marker&lt;/b&gt;, the small block in the middle of the board, with the flying figures. A full ring is cut out of the board, and every block cut out adds to your &lt;b&gt;bonus&lt;/b&gt;.</source>
        <translation>Preencha as oito casas em volta do &lt;b&gt;marcador&lt;/b&gt;, o pequeno bloco no meio do tabuleiro, com as figuras voadoras. Um anel completo é recortado do tabuleiro, e cada bloco recortado soma ao seu &lt;b&gt;bônus&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;1. Figures fly in along the middle lanes, from the four sides in turn&lt;/b&gt;: from the right, the top, the bottom and the left, one cell every quarter of a second. You never steer a figure: you move the pile so that the figure meets it where you want.</source>
        <translation>&lt;b&gt;1. As figuras chegam pelas faixas do meio, dos quatro lados alternadamente&lt;/b&gt;: da direita, de cima, de baixo e da esquerda, uma casa a cada quarto de segundo. Você nunca conduz uma figura: move a pilha para que a figura a encontre onde você quiser.</translation>
    </message>
    <message>
        <source>&lt;b&gt;2. A figure stops at the first block it would run into&lt;/b&gt; and becomes part of the pile. Blocks that it only passes beside do not stop it. With &lt;b&gt;G&lt;/b&gt; the game outlines where the flying figure will stop.</source>
        <translation>&lt;b&gt;2. Uma figura para no primeiro bloco em que bateria&lt;/b&gt; e passa a fazer parte da pilha. Blocos pelos quais ela só passa ao lado não a param. Com &lt;b&gt;G&lt;/b&gt; o jogo contorna o lugar onde a figura voadora vai parar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;3. Each shift also moves the flying figure one step.&lt;/b&gt; The arrow keys shift the whole pile, marker included, one cell; a shift is refused when the pile touches the edge it moves toward or would run into the figure. &lt;b&gt;Space&lt;/b&gt; turns the figure a quarter turn.</source>
        <translation>&lt;b&gt;3. Cada deslocamento também avança a figura voadora um passo.&lt;/b&gt; As setas deslocam a pilha inteira, marcador incluído, uma casa; o deslocamento é recusado quando a pilha encosta na borda para a qual se move ou bateria na figura. A &lt;b&gt;barra de espaço&lt;/b&gt; gira a figura um quarto de volta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4. After more than 20 shifts a block near the marker is moved&lt;/b&gt;: one is taken away and another dropped near the marker at random. Shift with a purpose.</source>
        <translation>&lt;b&gt;4. Depois de mais de 20 deslocamentos um bloco perto do marcador é mudado de lugar&lt;/b&gt;: um é retirado e outro é largado ao acaso perto do marcador. Desloque com propósito.</translation>
    </message>
    <message>
        <source>When the eight cells around the marker are full (or the band two cells out holds exactly 16 blocks), the two rows and the two columns through the ring are cut out and the pile closes up toward the marker. Every block in those whole lines counts, not only the ring: here the ring and one block far below it in its column. A game ends when a new figure hits the pile on its very first step, so keep the lanes where the figures come in clear.</source>
        <translation>Quando as oito casas em volta do marcador estão cheias (ou a faixa duas casas mais para fora tem exatamente 16 blocos), as duas linhas e as duas colunas que passam pelo anel são recortadas e a pilha se fecha em direção ao marcador. Conta cada bloco dessas linhas inteiras, não só o anel: aqui o anel e um bloco bem abaixo dele na sua coluna. Uma partida termina quando uma figura nova atinge a pilha logo no primeiro passo; por isso mantenha livres as faixas por onde as figuras chegam.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrows&lt;/b&gt;</source>
        <translation>&lt;b&gt;Setas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>shift the pile and the marker one cell</source>
        <translation>deslocam a pilha e o marcador uma casa</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space&lt;/b&gt;</source>
        <translation>&lt;b&gt;Espaço&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the flying figure</source>
        <translation>gira a figura voadora</translation>
    </message>
    <message>
        <source>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</source>
        <translation>&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;</translation>
    </message>
    <message>
        <source>pause, with the keys on the board</source>
        <translation>pausa, com as teclas sobre o tabuleiro</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>esta janela</translation>
    </message>
    <message>
        <source>the landing guide: where the figure will stop</source>
        <translation>o guia de pouso: onde a figura vai parar</translation>
    </message>
    <message>
        <source>the score: bonus, time and best bonus</source>
        <translation>o placar: bônus, tempo e melhor bônus</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>som desligado ou ligado</translation>
    </message>
    <message>
        <source>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</source>
        <translation>&lt;b&gt;F11&lt;/b&gt;, &lt;b&gt;Esc&lt;/b&gt;</translation>
    </message>
    <message>
        <source>full screen, and back</source>
        <translation>tela cheia, e volta</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+N&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+N&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a new game</source>
        <translation>uma partida nova</translation>
    </message>
    <message>
        <source>About, with the best results</source>
        <translation>Sobre, com os melhores resultados</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+Q&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+Q&lt;/b&gt;</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>&lt;b&gt;Drag&lt;/b&gt;</source>
        <translation>&lt;b&gt;Arrastar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>turns the view</source>
        <translation>gira a visão</translation>
    </message>
    <message>
        <source>&lt;b&gt;Balls&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bolas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>New, Demo, About and Exit; the demo shows a ring filled</source>
        <translation>Nova, Demo, Sobre e Sair; a demo mostra um anel sendo preenchido</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The aim</source>
        <translation>O objetivo</translation>
    </message>
    <message>
        <source>Four rules</source>
        <translation>Quatro regras</translation>
    </message>
    <message>
        <source>Flying, with the guide</source>
        <translation>Em voo, com o guia</translation>
    </message>
    <message>
        <source>Stopped at the first block</source>
        <translation>Parada no primeiro bloco</translation>
    </message>
    <message>
        <source>Before the up arrow</source>
        <translation>Antes da seta para cima</translation>
    </message>
    <message>
        <source>After it: pile up one cell, figure one step on</source>
        <translation>Depois: pilha uma casa acima, figura um passo adiante</translation>
    </message>
    <message>
        <source>A ring and its bonus</source>
        <translation>Um anel e seu bônus</translation>
    </message>
    <message>
        <source>A ring about to fill</source>
        <translation>Um anel quase cheio</translation>
    </message>
    <message>
        <source>Cut out: bonus +%1</source>
        <translation>Recortado: bônus +%1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>the volume down or up</source>
        <translation>volume mais baixo ou mais alto</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ctrl+,&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ctrl+,&lt;/b&gt;</translation>
    </message>
    <message>
        <source>preferences: every choice, the volume and keys of your own</source>
        <translation>preferências: todas as escolhas, o volume e teclas suas</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Kept for the game: %1 starts a new game.</source>
        <translation>Reservada ao jogo: %1 inicia uma partida nova.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 quits.</source>
        <translation>Reservada ao jogo: %1 sai do jogo.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens About.</source>
        <translation>Reservada ao jogo: %1 abre Sobre.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 is the game&apos;s.</source>
        <translation>Reservada ao jogo: %1 é do jogo.</translation>
    </message>
    <message>
        <source>%1 alone is no key to play with: hold it with another key.</source>
        <translation>%1 sozinha não serve para jogar: segure-a junto com outra tecla.</translation>
    </message>
    <message>
        <source>This key types nothing the game can name: choose another.</source>
        <translation>Esta tecla não digita nada que o jogo saiba nomear: escolha outra.</translation>
    </message>
    <message>
        <source>Taken: %1 is the key of “%2”.</source>
        <translation>Ocupada: %1 é a tecla de “%2”.</translation>
    </message>
    <message>
        <source>Taken: %1 is already added to “%2”.</source>
        <translation>Ocupada: %1 já foi adicionada a “%2”.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 opens the preferences.</source>
        <translation>Reservada ao jogo: %1 abre as preferências.</translation>
    </message>
    <message>
        <source>Kept for the game: %1 changes the volume.</source>
        <translation>Reservada ao jogo: %1 muda o volume.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No OpenGL context can be made for the main window</source>
        <translation>Não é possível criar um contexto OpenGL para a janela principal</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>This is a new record</source>
        <translation>É um novo recorde</translation>
    </message>
    <message>
        <source>Please make your inspirition into the score list</source>
        <translation>Escreva seu nome na tabela de recordes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Input form</source>
        <translation>Entrada</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Sound off</source>
        <translation>Som desligado</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>P: the keys    H: how to play</source>
        <translation>P: as teclas    H: como jogar</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Volume %1</translation>
    </message>
</context>
<context>
    <name>PauseSign</name>
    <message>
        <source>Arrows</source>
        <translation>Setas</translation>
    </message>
    <message>
        <source>move the pile</source>
        <translation>mover a pilha</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>turns the figure</source>
        <translation>girar a figura</translation>
    </message>
    <message>
        <source>plays on</source>
        <translation>continuar</translation>
    </message>
    <message>
        <source>how to play</source>
        <translation>como jogar</translation>
    </message>
    <message>
        <source>landing guide</source>
        <translation>guia de pouso</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>som</translation>
    </message>
    <message>
        <source>score</source>
        <translation>placar</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>tela cheia</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nova partida</translation>
    </message>
    <message>
        <source>about</source>
        <translation>sobre</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>preferências</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Direcional</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>moves it too</source>
        <translation>também</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>not a readable BMP picture</source>
        <translation>não é uma imagem BMP legível</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>not a readable BMP picture: its pixels are cut short</source>
        <translation>não é uma imagem BMP legível: seus pixels estão incompletos</translation>
    </message>
    <message>
        <source>picture size %1 is not usable</source>
        <translation>o tamanho de imagem %1 não pode ser usado</translation>
    </message>
</context>
<context>
    <name>PlayerActions</name>
    <message>
        <source>Shift the pile left</source>
        <translation>Pilha para a esquerda</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Shift the pile up</source>
        <translation>Pilha para cima</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Shift the pile right</source>
        <translation>Pilha para a direita</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Shift the pile down</source>
        <translation>Pilha para baixo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Turn the figure</source>
        <translation>Girar a figura</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>Sound on or off</source>
        <translation>Som ligado ou desligado</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Score display</source>
        <translation>Placar na tela</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Landing guide</source>
        <translation>Guia de pouso</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>F11, Esc</source>
        <translation>F11, Esc</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>ReplayCheck</name>
    <message>
        <source>not a Kuvaro replay</source>
        <translation>não é uma gravação do Kuvaro</translation>
    </message>
    <message>
        <source>the replay is cut short</source>
        <translation>a gravação está cortada</translation>
    </message>
    <message>
        <source>the file is too large to be a replay</source>
        <translation>o arquivo é grande demais para ser uma gravação</translation>
    </message>
    <message>
        <source>the replay was written by a newer version of Kuvaro</source>
        <translation>a gravação foi escrita por uma versão mais nova do Kuvaro</translation>
    </message>
    <message>
        <source>the replay was recorded under rules this version of Kuvaro does not play</source>
        <translation>a gravação segue regras que esta versão do Kuvaro não joga</translation>
    </message>
    <message>
        <source>the replay is damaged or was edited</source>
        <translation>a gravação está danificada ou foi editada</translation>
    </message>
    <message>
        <source>the replay does not reproduce the score it claims</source>
        <translation>a gravação não reproduz a pontuação que declara</translation>
    </message>
    <message>
        <source>bonus %1, seconds %2</source>
        <translation>bônus %1, segundos %2</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>The Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Show result form</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Seg.</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Bonus %1</source>
        <translation>Bônus %1</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Recorde %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>the default: WAYLAND_DISPLAY is not set</source>
        <translation>o padrão: WAYLAND_DISPLAY não está definido</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR não está definido</translation>
    </message>
    <message>
        <source>no compositor at WAYLAND_DISPLAY=%1</source>
        <translation>nenhum compositor em WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from -display)</source>
        <translation>o display X %1 não pode ser alcançado (de -display)</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <translation>nenhum display X definido (DISPLAY está vazio)</translation>
    </message>
    <message>
        <source>X display %1 cannot be reached (from DISPLAY)</source>
        <translation>o display X %1 não pode ser alcançado (de DISPLAY)</translation>
    </message>
    <message>
        <source>no such plugin (Qt has: %1)</source>
        <translation>esse plugin não existe (o Qt tem: %1)</translation>
    </message>
    <message>
        <source>it could not start</source>
        <translation>não foi possível iniciá-la</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: %2</source>
        <translation>plataforma “%1”: %2</translation>
    </message>
    <message>
        <source>%1: cannot show the game: %2</source>
        <translation>%1: não é possível mostrar o jogo: %2</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; shows no windows</source>
        <translation>a plataforma “%1” não mostra janelas</translation>
    </message>
    <message>
        <source>platform &quot;%1&quot;: no OpenGL on that platform</source>
        <translation>plataforma “%1”: sem OpenGL nessa plataforma</translation>
    </message>
    <message>
        <source>Cannot show the game: %1</source>
        <translation>Não é possível mostrar o jogo: %1</translation>
    </message>
</context>
<context>
    <name>kuvaro::KeyField</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pressione uma tecla…</translation>
    </message>
</context>
<context>
    <name>kuvaro::PreferencesDialog</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>S&amp;core display</source>
        <translation>&amp;Placar na tela</translation>
    </message>
    <message>
        <source>&amp;Landing guide</source>
        <translation>&amp;Guia de pouso</translation>
    </message>
    <message>
        <source>High-contrast &amp;marker</source>
        <translation>&amp;Marcador de alto contraste</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>&amp;Restaurar padrões</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Escolhas</translation>
    </message>
    <message>
        <source>Keys of your own</source>
        <translation>Suas teclas</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>O do sistema</translation>
    </message>
    <message>
        <source>From its next start the game speaks the system&apos;s language.</source>
        <translation>A partir do próximo início, o jogo usará o idioma do sistema.</translation>
    </message>
    <message>
        <source>From its next start the game speaks %1.</source>
        <translation>A partir do próximo início, o jogo usará este idioma: %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Action&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ação&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Its key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tecla do jogo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your key&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sua tecla&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Your key for %1</source>
        <translation>Sua tecla para %1</translation>
    </message>
    <message>
        <source>%1 added to “%2”.</source>
        <translation>%1 adicionada a “%2”.</translation>
    </message>
    <message>
        <source>“%1” has only its own key.</source>
        <translation>“%1” tem só a própria tecla.</translation>
    </message>
    <message>
        <source>Every choice is back as the game first had it.</source>
        <translation>Todas as escolhas voltaram a ser as originais.</translation>
    </message>
    <message>
        <source>Press a field under “Your key”, then the key. Backspace there takes it away.</source>
        <translation>Clique em um campo sob “Sua tecla” e depois na tecla. Backspace ali a remove.</translation>
    </message>
    <message>
        <source>&amp;Gamepads</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
</TS>
